#include "content/question_records.h"

namespace {

// clang-format off
constexpr QuestionRecord kRecords[] = {
    {"Kurtuluş Savaşı’nın silahlı mücadele dönemini sona erdiren Mudanya Ateşkesi hangi yıl imzalandı?", "1919", "1920", "1921", "1922", "1922"},
    {"Fetret Devri’ni sona erdirerek Osmanlı birliğini yeniden sağlayan padişah kimdir?", "I. Murad", "I. Mehmed", "II. Murad", "Musa Çelebi", "I. Mehmed"},
    {"Kıbrıs hangi padişahın döneminde Osmanlı topraklarına katıldı?", "I. Süleyman", "III. Murad", "II. Selim", "I. Ahmed", "II. Selim"},
    {"1516’daki Mercidabık Savaşı’nda Osmanlılar hangi devleti yenmiştir?", "Memlükler", "Safeviler", "Akkoyunlular", "Macar Krallığı", "Memlükler"},
    {"Gülhane Hatt-ı Şerifi olarak da bilinen Tanzimat Fermanı hangi yıl ilan edildi?", "1856", "1876", "1908", "1839", "1839"},
    {"“Lale Devri” olarak anılan dönem hangi padişahın saltanatına denk gelir?", "IV. Murad", "III. Ahmed", "II. Osman", "III. Selim", "III. Ahmed"},
    {"Yeniçeri Ocağı’nı 1826’da kaldıran Osmanlı padişahı kimdir?", "III. Selim", "I. Abdülhamid", "Abdülmecid", "II. Mahmud", "II. Mahmud"},
    {"Amerikan Bağımsızlık Bildirgesi hangi yıl ilan edildi?", "1756", "1789", "1776", "1812", "1776"},
    {"Afrika’yı dolaşarak Avrupa’dan Hindistan’a deniz yoluyla ilk ulaşan denizci kimdir?", "Bartolomeu Dias", "Macellan", "Amerigo Vespucci", "Vasco da Gama", "Vasco da Gama"},
    {"Dünyayı nükleer savaşın eşiğine getiren Küba Füze Krizi hangi yıl yaşandı?", "1962", "1956", "1968", "1973", "1962"},
    {"Yüz Yıl Savaşları hangi iki ülke arasında yapıldı?", "Fransa ile İspanya", "İngiltere ile İspanya", "İngiltere ile Fransa", "Fransa ile Avusturya", "İngiltere ile Fransa"},
    {"“Madame Bovary” romanının yazarı kimdir?", "Balzac", "Flaubert", "Stendhal", "Zola", "Flaubert"},
    {"“Yüzyıllık Yalnızlık” romanının yazarı kimdir?", "Jorge Amado", "Mario Vargas Llosa", "Julio Cortazar", "Garcia Marquez", "Garcia Marquez"},
    {"Issız bir adaya düşen çocukları anlatan “Sineklerin Tanrısı” romanının yazarı kimdir?", "William Golding", "Aldous Huxley", "Graham Greene", "Evelyn Waugh", "William Golding"},
    {"Kafka’nın “Dönüşüm” öyküsünde bir sabah böceğe dönüşmüş olarak uyanan karakter kimdir?", "Josef K.", "Karl Rossmann", "Gregor Samsa", "Hans Castorp", "Gregor Samsa"},
    {"“Aylak Adam” romanının yazarı kimdir?", "Sait Faik", "Orhan Kemal", "Kemal Tahir", "Yusuf Atılgan", "Yusuf Atılgan"},
    {"Ahmet Celal’in bir Anadolu köyündeki yabancılığını anlatan “Yaban” romanının yazarı kimdir?", "Reşat Nuri", "Yakup Kadri", "Halide Edib", "Refik Halit", "Yakup Kadri"},
    {"Turgut Özben ile Selim Işık’ın hikayesini anlatan “Tutunamayanlar” kimin romanıdır?", "Oğuz Atay", "Yusuf Atılgan", "Bilge Karasu", "Sait Faik Abasıyanık", "Oğuz Atay"},
    {"“Saatleri Ayarlama Enstitüsü” romanının yazarı kimdir?", "Yakup Kadri Karaosmanoğlu", "Halit Ziya Uşaklıgil", "Peyami Safa", "Ahmet Hamdi Tanpınar", "Ahmet Hamdi Tanpınar"},
    {"Orhan Pamuk Nobel Edebiyat Ödülü’nü hangi yıl aldı?", "2004", "2008", "2006", "2010", "2006"},
    {"Periyodik tabloda “K” simgesiyle gösterilen element hangisidir?", "Kalsiyum", "Potasyum", "Kripton", "Karbon", "Potasyum"},
    {"Kurşunun kimyasal simgesi hangisidir?", "Pt", "Po", "Pd", "Pb", "Pb"},
    {"Işık boşlukta bir saniyede yaklaşık kaç kilometre yol alır?", "30.000", "150.000", "300.000", "3.000.000", "300.000"},
    {"Mutlak sıfır, yani 0 Kelvin, yaklaşık kaç santigrat derecedir?", "-100", "-173", "-373", "-273", "-273"},
    {"Kalbin hangi odacığı kirli kanı akciğerlere pompalar?", "Sol kulakçık", "Sağ karıncık", "Sol karıncık", "Sağ kulakçık", "Sağ karıncık"},
    {"DNA’nın çift sarmal modelini 1953’te Watson ile birlikte yayımlayan bilim insanı kimdir?", "Linus Pauling", "Maurice Wilkins", "Francis Crick", "Erwin Chargaff", "Francis Crick"},
    {"Kanın pıhtılaşmasını sağlayan kan hücreleri hangileridir?", "Trombositler", "Alyuvarlar", "Akyuvarlar", "Lenfositler", "Trombositler"},
    {"Dünya atmosferinde en çok bulunan gaz hangisidir?", "Oksijen", "Argon", "Karbondioksit", "Azot", "Azot"},
    {"Bezelyelerle yaptığı deneylerle kalıtımın temel yasalarını bulan bilim insanı kimdir?", "Darwin", "Mendel", "Lamarck", "Linne", "Mendel"},
    {"Güneş Sistemi’nde ortalama yüzey sıcaklığı en yüksek olan gezegen hangisidir?", "Merkür", "Mars", "Venüs", "Dünya", "Venüs"},
    {"Neil Armstrong’dan sonra Ay’a ayak basan ikinci insan kimdir?", "Michael Collins", "Alan Shepard", "John Glenn", "Buzz Aldrin", "Buzz Aldrin"},
    {"Jüpiter’deki Büyük Kırmızı Leke nedir?", "Dev bir fırtına", "Bir yanardağ", "Bir çarpma krateri", "Donmuş bir deniz", "Dev bir fırtına"},
    {"Güneş’ten sonra Dünya’ya en yakın yıldız hangisidir?", "Sirius", "Proxima Centauri", "Vega", "Kutup Yıldızı", "Proxima Centauri"},
    {"Güneş Sistemi’nin en büyük yanardağı olan Olympus Mons hangi gezegendedir?", "Venüs", "Jüpiter", "Merkür", "Mars", "Mars"},
};
// clang-format on

}  // namespace

std::span<const QuestionRecord> level_08_records() {
  return kRecords;
}
