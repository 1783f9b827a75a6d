#include "content/question_records.h"

namespace {

// clang-format off
constexpr QuestionRecord kRecords[] = {
    {"Gökyüzündeki parlaklığıyla halk arasında “Çoban Yıldızı” diye anılan gezegen hangisidir?", "Venüs", "Mars", "Jüpiter", "Merkür", "Venüs"},
    {"En kalabalık ikinci ilimiz hangisidir?", "Ankara", "İzmir", "Bursa", "Antalya", "Ankara"},
    {"Yaz Olimpiyat Oyunları kaç yılda bir düzenlenir?", "2", "4", "5", "3", "4"},
    {"Bakkal “Bir düzine yumurta verdim” diyorsa poşette kaç yumurta olmalıdır?", "6", "12", "10", "20", "12"},
    {"Annemizin yufka açarken kullandığı uzun ve ince tahta çubuğa ne ad verilir?", "Oklava", "Kepçe", "Kevgir", "Spatula", "Oklava"},
    {"Türk kahvesi geleneksel olarak hangi kapta pişirilir?", "Demlik", "Güveç", "Cezve", "Tava", "Cezve"},
    {"Hangisi bir baklagil değildir?", "Bulgur", "Nohut", "Mercimek", "Fasulye", "Bulgur"},
    {"Dişlerimizi dıştan kaplayan, vücudumuzun en sert dokusuna ne ad verilir?", "Mine", "Kök", "Sinir", "Diş eti", "Mine"},
    {"Hangisi bir memeli hayvandır?", "Köpekbalığı", "Penguen", "Timsah", "Yunus", "Yunus"},
    {"İnsan vücudundaki en büyük iç organ hangisidir?", "Kalp", "Karaciğer", "Mide", "Pankreas", "Karaciğer"},
    {"Dünyanın en büyük okyanusu hangisidir?", "Büyük Okyanus", "Atlas Okyanusu", "Hint Okyanusu", "Arktik Okyanusu", "Büyük Okyanus"},
    {"Bir haftada toplam kaç saat vardır?", "144", "156", "172", "168", "168"},
    {"Yağmurdan sonra beliren gökkuşağında geleneksel olarak kaç renk sayılır?", "Beş", "Altı", "Yedi", "Dokuz", "Yedi"},
    {"İstanbul Boğazı hangi iki denizi birbirine bağlar?", "Ege ile Akdeniz", "Marmara ile Ege", "Karadeniz ile Ege", "Karadeniz ile Marmara", "Karadeniz ile Marmara"},
    {"Peri bacaları ve balon turlarıyla ünlü bölgemiz hangisidir?", "Kapadokya", "Pamukkale", "Çukurova", "Trakya", "Kapadokya"},
    {"Atatürk hangi şehirde doğdu?", "Manastır", "Üsküp", "Selanik", "Sofya", "Selanik"},
    {"Atatürk Kurtuluş Savaşı’nı başlatmak için Samsun’a hangi tarihte çıktı?", "19 Mayıs 1919", "23 Nisan 1920", "30 Ağustos 1922", "29 Ekim 1923", "19 Mayıs 1919"},
    {"Coğrafya derslerinde Türkiye kaç coğrafi bölgeye ayrılarak anlatılır?", "5", "6", "7", "9", "7"},
    {"34 plaka kodu hangi ilimize aittir?", "İzmir", "Ankara", "İstanbul", "Bursa", "İstanbul"},
    {"Hangisi Karadeniz’e kıyısı olan bir ülke değildir?", "Yunanistan", "Bulgaristan", "Romanya", "Gürcistan", "Yunanistan"},
    {"Hangisi Türkiye’nin sınır komşularından biri değildir?", "Lübnan", "Gürcistan", "İran", "Bulgaristan", "Lübnan"},
    {"12’nin 3 katının yarısı kaçtır?", "16", "24", "18", "36", "18"},
    {"Saat 14.00 ile 17.30 arasında kaç dakika vardır?", "180", "200", "210", "230", "210"},
    {"Artık yıllarda 29 gün çeken ay hangisidir?", "Şubat", "Ocak", "Mart", "Nisan", "Şubat"},
    {"Hangisi yavruyken suda yaşayıp büyüyünce karaya da çıkan, iki yaşamlı bir hayvandır?", "Kurbağa", "Kertenkele", "Yılan", "Kaplumbağa", "Kurbağa"},
    {"Güneş Sistemi’nde Güneş’in çevresinde dolanan kaç gezegen vardır?", "7", "9", "8", "10", "8"},
    {"Bir yılda yaklaşık kaç hafta vardır?", "48", "50", "52", "56", "52"},
    {"Kırmızımsı rengi nedeniyle “Kızıl Gezegen” diye anılan gezegen hangisidir?", "Mars", "Venüs", "Merkür", "Neptün", "Mars"},
    {"Çevresini saran büyük ve parlak halkalarıyla tanınan gezegen hangisidir?", "Mars", "Satürn", "Venüs", "Merkür", "Satürn"},
    {"Ay, Dünya’nın çevresindeki bir turunu yaklaşık ne kadar sürede tamamlar?", "Bir haftada", "Bir ayda", "Bir yılda", "Bir günde", "Bir ayda"},
    {"Dünya’nın en soğuk kıtası hangisidir?", "Asya", "Avrupa", "Antarktika", "Kuzey Amerika", "Antarktika"},
    {"Hangisi bir süt ürünü değildir?", "Peynir", "Yoğurt", "Tahin", "Kefir", "Tahin"},
    {"Pinokyo’yu tahtadan oyarak yapan yaşlı marangozun adı nedir?", "Collodi", "Geppetto", "Gulliver", "Robinson", "Geppetto"},
    {"Ali Baba masalında hazine mağarasının kapısını açan söz hangisidir?", "Açıl susam açıl", "Simsalabim açıl", "Hokus pokus", "Abrakadabra", "Açıl susam açıl"},
    {"Karagöz ile Hacivat hangi tür bir gösterinin kahramanlarıdır?", "Kukla", "Pandomim", "Orta oyunu", "Gölge oyunu", "Gölge oyunu"},
    {"Satranç oyununun başında her oyuncunun kaç piyonu vardır?", "6", "10", "12", "8", "8"},
    {"Türkiye’nin en büyük adası hangisidir?", "Bozcaada", "Gökçeada", "Marmara Adası", "Büyükada", "Gökçeada"},
    {"Küçücük bir meseleyi büyütüp ortalığı ayağa kaldıran kişi için hangi deyim söylenir?", "Devede kulak olmak", "Deveye hendek atlatmak", "Pireyi deve yapmak", "Dört ayak üstüne düşmek", "Pireyi deve yapmak"},
    {"Deyime göre sevinçten yerinde duramayan birinin etekleri ne çalar?", "Zil", "Davul", "Zurna", "Kapı", "Zil"},
    {"Deyimdeki gibi “dut yemiş bülbüle dönen” biri ne yapar?", "Susar", "Öter", "Güler", "Acıkır", "Susar"},
};
// clang-format on

}  // namespace

std::span<const QuestionRecord> level_03_records() {
  return kRecords;
}
