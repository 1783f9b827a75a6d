#include "content/question_records.h"

namespace {

// clang-format off
constexpr QuestionRecord kRecords[] = {
    {"Deniz seviyesinde ocağa konan su kaç derecede kaynamaya başlar?", "100 derece", "50 derece", "80 derece", "150 derece", "100 derece"},
    {"Okulda öğrendiğimiz Türk alfabesinde kaç harf vardır?", "29", "26", "28", "31", "29"},
    {"Hangisi Türk alfabesinde yer alan bir harf değildir?", "Ç", "Q", "Ş", "Ö", "Q"},
    {"Bakkal “Bir düzine yumurta verdim” diyorsa poşette kaç yumurta olmalıdır?", "6", "12", "10", "20", "12"},
    {"Annemizin yufka açarken kullandığı uzun ve ince tahta çubuğa ne ad verilir?", "Oklava", "Kepçe", "Kevgir", "Spatula", "Oklava"},
    {"Türk kahvesi geleneksel olarak hangi kapta pişirilir?", "Demlik", "Güveç", "Cezve", "Tava", "Cezve"},
    {"Yoğurdun suyla çırpılmasıyla yapılan serinletici içecek hangisidir?", "Ayran", "Boza", "Şalgam", "Limonata", "Ayran"},
    {"Buzdolabında eti aylarca saklamak için donduran bölüme ne denir?", "Dondurucu", "Sebzelik", "Yumurtalık", "Kapak rafı", "Dondurucu"},
    {"İpe asılan çamaşırların rüzgarda uçup gitmemesi için ne kullanılır?", "Düğme", "Fermuar", "Kopça", "Mandal", "Mandal"},
    {"İnsan vücudunda kanı bütün damarlara pompalayan organ hangisidir?", "Mide", "Kalp", "Böbrek", "Karaciğer", "Kalp"},
    {"Görme ve işitme de içinde olmak üzere insanın temel olarak kaç duyusu vardır?", "Beş", "Üç", "Dört", "Yedi", "Beş"},
    {"Resim dersinde kırmızı ile sarı boyayı karıştıran öğrenci hangi rengi elde eder?", "Yeşil", "Mor", "Kahverengi", "Turuncu", "Turuncu"},
    {"Yağmurdan sonra beliren gökkuşağında geleneksel olarak kaç renk sayılır?", "Beş", "Altı", "Yedi", "Dokuz", "Yedi"},
    {"İstanbul Boğazı hangi iki denizi birbirine bağlar?", "Ege ile Akdeniz", "Marmara ile Ege", "Karadeniz ile Ege", "Karadeniz ile Marmara", "Karadeniz ile Marmara"},
    {"Peri bacaları ve balon turlarıyla ünlü bölgemiz hangisidir?", "Kapadokya", "Pamukkale", "Çukurova", "Trakya", "Kapadokya"},
    {"Atatürk’ün anıt mezarı Anıtkabir hangi şehrimizdedir?", "İstanbul", "İzmir", "Ankara", "Samsun", "Ankara"},
    {"Hamsisiyle ünlü, Türkiye’nin kuzeyini boydan boya saran deniz hangisidir?", "Karadeniz", "Akdeniz", "Ege Denizi", "Marmara Denizi", "Karadeniz"},
    {"Coğrafya derslerinde Türkiye kaç coğrafi bölgeye ayrılarak anlatılır?", "5", "6", "7", "9", "7"},
    {"34 plaka kodu hangi ilimize aittir?", "İzmir", "Ankara", "İstanbul", "Bursa", "İstanbul"},
    {"Türkiye'nin toprakları hangi iki kıtaya yayılır?", "Asya ve Avrupa", "Avrupa ve Afrika", "Asya ve Afrika", "Avrupa ve Amerika", "Asya ve Avrupa"},
    {"Türk bayrağının kırmızı zemini üzerinde hangi beyaz şekiller bulunur?", "Ay ve yıldız", "Güneş ve yıldız", "İki yıldız", "Ay ve güneş", "Ay ve yıldız"},
    {"Çarpım tablosunda 9 kere 9 kaç eder?", "72", "79", "81", "99", "81"},
    {"100’ün yarısının yarısı kaçtır?", "20", "30", "25", "50", "25"},
    {"Artık yıllarda 29 gün çeken ay hangisidir?", "Şubat", "Ocak", "Mart", "Nisan", "Şubat"},
    {"Tarih dersinde sık geçen “bir asır” kaç yıllık bir süreyi anlatır?", "100 yıl", "10 yıl", "50 yıl", "1.000 yıl", "100 yıl"},
    {"Dört kenarı eşit uzunlukta ve dört açısı da dik olan şekle ne ad verilir?", "Dikdörtgen", "Üçgen", "Kare", "Yamuk", "Kare"},
    {"Bir metrelik cetvel kaç santimetredir?", "10", "50", "100", "1.000", "100"},
    {"Kırmızımsı rengi nedeniyle 'Kızıl Gezegen’ diye anılan gezegen hangisidir?", "Mars", "Venüs", "Merkür", "Neptün", "Mars"},
    {"Çevresini saran büyük ve parlak halkalarıyla tanınan gezegen hangisidir?", "Mars", "Satürn", "Venüs", "Merkür", "Satürn"},
    {"Dünya, Güneş’in etrafındaki bir turunu yaklaşık ne kadar sürede tamamlar?", "Bir günde", "Bir yılda", "Bir haftada", "Bir ayda", "Bir yılda"},
    {"Yolunu kaybeden izcinin pusulasındaki ibre hep hangi yönü gösterir?", "Güneyi", "Doğuyu", "Kuzeyi", "Batıyı", "Kuzeyi"},
    {"Ateşlenen çocuğun koltuk altına konan termometre neyi ölçer?", "Kalp atışını", "Kan basıncını", "Vücut sıcaklığını", "Kilosunu", "Vücut sıcaklığını"},
    {"Pinokyo’nun her yalan söylediğinde neresi uzar?", "Kulakları", "Burnu", "Saçları", "Dili", "Burnu"},
    {"Kırmızı Başlıklı Kız masalında büyükannenin kılığına giren hayvan hangisidir?", "Kurt", "Ayı", "Tilki", "Çakal", "Kurt"},
    {"Türk masallarında saçsız başı ve kurnazlığıyla bilinen kahraman kimdir?", "Nasreddin Hoca", "Karagöz", "Hacivat", "Keloğlan", "Keloğlan"},
    {"Yere tebeşirle çizilen kutulara taş atılıp tek ayakla sekerek oynanan oyun hangisidir?", "Körebe", "Saklambaç", "Yakan top", "Seksek", "Seksek"},
    {"Tatile giden komşunuz “Evimize göz kulak ol” diyorsa sizden ne istiyordur?", "Evi satmanızı", "Evi gözetmenizi", "Evi boyamanızı", "Evi kiralamanızı", "Evi gözetmenizi"},
    {"Küçücük bir meseleyi büyütüp ortalığı ayağa kaldıran kişi için hangi deyim söylenir?", "Devede kulak olmak", "Deveye hendek atlatmak", "Pireyi deve yapmak", "Dört ayak üstüne düşmek", "Pireyi deve yapmak"},
    {"Deyime göre sevinçten yerinde duramayan birinin etekleri ne çalar?", "Zil", "Davul", "Zurna", "Kapı", "Zil"},
    {"Deyimdeki gibi “dut yemiş bülbüle dönen” biri ne yapar?", "Susar", "Şarkı söyler", "Kahkaha atar", "Çok yemek yer", "Susar"},
};
// clang-format on

}  // namespace

std::span<const QuestionRecord> level_03_records() {
  return kRecords;
}
