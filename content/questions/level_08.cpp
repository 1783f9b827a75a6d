#include "content/question_records.h"

namespace {

// clang-format off
constexpr QuestionRecord kRecords[] = {
    {"Malazgirt Meydan Muharebesi hangi yıl yapılmıştır?", "1176", "1243", "1453", "1071", "1071"},
    {"1402 Ankara Savaşı’nda Yıldırım Bayezid'i yenen hükümdar kimdir?", "Cengiz Han", "Timur", "Uzun Hasan", "Şah İsmail", "Timur"},
    {"1526’daki Mohaç Meydan Muharebesi hangi padişahın döneminde yapılmıştır?", "Yavuz Sultan Selim", "Fatih Sultan Mehmet", "Kanuni Sultan Süleyman", "II. Bayezid", "Kanuni Sultan Süleyman"},
    {"1516’daki Mercidabık Savaşı’nda Osmanlılar hangi devleti yenmiştir?", "Memlükler", "Safeviler", "Akkoyunlular", "Macar Krallığı", "Memlükler"},
    {"Gülhane Hatt-ı Şerifi olarak da bilinen Tanzimat Fermanı hangi yıl ilan edildi?", "1856", "1876", "1908", "1839", "1839"},
    {"'Lale Devri’ olarak anılan dönem hangi padişahın saltanatına denk gelir?", "IV. Murad", "III. Ahmed", "II. Osman", "III. Selim", "III. Ahmed"},
    {"Yeniçeri Ocağı’nı 1826’da kaldıran Osmanlı padişahı kimdir?", "III. Selim", "I. Abdülhamid", "Abdülmecid", "II. Mahmud", "II. Mahmud"},
    {"Bastille Baskını ile simgelenen Fransız İhtilali hangi yıl başladı?", "1776", "1815", "1789", "1848", "1789"},
    {"Kristof Kolomb ilk seferinde hangi yıl Amerika’ya ulaştı?", "1453", "1517", "1571", "1492", "1492"},
    {"Berlin Duvarı hangi yıl yıkıldı?", "1989", "1991", "1985", "1961", "1989"},
    {"Kralın yetkilerini sınırlayan Magna Carta 1215’te hangi ülkede imzalandı?", "Fransa", "İspanya", "İngiltere", "Portekiz", "İngiltere"},
    {"“Suç ve Ceza” romanının yazarı kimdir?", "Lev Tolstoy", "Fyodor Dostoyevski", "Anton Çehov", "Nikolay Gogol", "Fyodor Dostoyevski"},
    {"Jean Valjean karakteriyle tanınan “Sefiller” romanını kim yazmıştır?", "Emile Zola", "Alexandre Dumas", "Honore de Balzac", "Victor Hugo", "Victor Hugo"},
    {"Yel değirmenlerine saldıran şövalyeyi anlatan “Don Kişot” romanının yazarı kimdir?", "Miguel de Cervantes", "Lope de Vega", "Federico Garcia Lorca", "Jorge Luis Borges", "Miguel de Cervantes"},
    {"“Büyük Birader” kavramını dünyaya tanıtan “1984” romanının yazarı kimdir?", "Aldous Huxley", "Ray Bradbury", "George Orwell", "Franz Kafka", "George Orwell"},
    {"Feride’nin öğretmenlik yıllarını anlatan “Çalıkuşu” romanının yazarı kimdir?", "Halide Edib Adıvar", "Refik Halit Karay", "Sabahattin Ali", "Reşat Nuri Güntekin", "Reşat Nuri Güntekin"},
    {"Çukurova’da geçen “İnce Memed” romanının yazarı kimdir?", "Orhan Kemal", "Yaşar Kemal", "Kemal Tahir", "Fakir Baykurt", "Yaşar Kemal"},
    {"Turgut Özben ile Selim Işık’ın hikayesini anlatan “Tutunamayanlar” kimin romanıdır?", "Oğuz Atay", "Yusuf Atılgan", "Bilge Karasu", "Sait Faik Abasıyanık", "Oğuz Atay"},
    {"“Saatleri Ayarlama Enstitüsü” romanının yazarı kimdir?", "Yakup Kadri Karaosmanoğlu", "Halit Ziya Uşaklıgil", "Peyami Safa", "Ahmet Hamdi Tanpınar", "Ahmet Hamdi Tanpınar"},
    {"Orhan Pamuk Nobel Edebiyat Ödülü’nü hangi yıl aldı?", "2004", "2008", "2006", "2010", "2006"},
    {"Periyodik tabloda “Fe” simgesiyle gösterilen element hangisidir?", "Flor", "Demir", "Fosfor", "Kurşun", "Demir"},
    {"Altının kimyasal simgesi nedir?", "Ag", "Al", "Ar", "Au", "Au"},
    {"Elektriksel direncin birimi nedir?", "Volt", "Amper", "Ohm", "Watt", "Ohm"},
    {"Uluslararası Birim Sistemi’nde kuvvetin birimi nedir?", "Joule", "Pascal", "Kelvin", "Newton", "Newton"},
    {"İnsan vücudunun en büyük organı hangisidir?", "Karaciğer", "Deri", "Akciğer", "Beyin", "Deri"},
    {"İnsan vücudunun en küçük kemiği olan üzengi kemiği nerede bulunur?", "Burunda", "Parmakta", "Kulakta", "Gırtlakta", "Kulakta"},
    {"Alyuvarlarda oksijeni taşıyan ve kana kırmızı rengini veren protein hangisidir?", "Hemoglobin", "Melanin", "Keratin", "Kolajen", "Hemoglobin"},
    {"Dünya atmosferinde en çok bulunan gaz hangisidir?", "Oksijen", "Argon", "Karbondioksit", "Azot", "Azot"},
    {"Bitki hücrelerinde fotosentezin gerçekleştiği organel hangisidir?", "Mitokondri", "Kloroplast", "Ribozom", "Golgi cisimciği", "Kloroplast"},
    {"Güneş Sistemi’nde ortalama yüzey sıcaklığı en yüksek olan gezegen hangisidir?", "Merkür", "Mars", "Venüs", "Dünya", "Venüs"},
    {"1961’de uzaya çıkan ilk insan kimdir?", "Neil Armstrong", "Alan Shepard", "John Glenn", "Yuri Gagarin", "Yuri Gagarin"},
    {"2006’da gezegen sayılmaktan çıkarılıp cüce gezegen kabul edilen gök cismi hangisidir?", "Plüton", "Neptün", "Uranüs", "Merkür", "Plüton"},
    {"Güneş’ten sonra Dünya’ya en yakın yıldız hangisidir?", "Sirius", "Proxima Centauri", "Vega", "Kutup Yıldızı", "Proxima Centauri"},
    {"Güneş’ten çıkan ışık Dünya’ya yaklaşık ne kadar sürede ulaşır?", "8 saniye", "8 saat", "8 gün", "8 dakika", "8 dakika"},
};
// clang-format on

}  // namespace

std::span<const QuestionRecord> level_08_records() {
  return kRecords;
}
