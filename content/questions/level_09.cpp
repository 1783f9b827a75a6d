#include "content/question_records.h"

namespace {

// clang-format off
constexpr QuestionRecord kRecords[] = {
    {"Anadolu Selçuklu Devleti, 1243’teki Kösedağ Savaşı’nda hangi güce yenildi?", "Memlükler", "Moğollar", "Bizans", "Haçlılar", "Moğollar"},
    {"“Gece Devriyesi” adlı ünlü tablo hangi ressamın eseridir?", "Frans Hals", "Peter Paul Rubens", "Rembrandt", "Jan van Eyck", "Rembrandt"},
    {"Bilinen en eski yazılı barış antlaşması sayılan Kadeş Antlaşması, Hititler ile hangi devlet arasında yapılmıştır?", "Mısır", "Asur", "Babil", "Frigya", "Mısır"},
    {"Fatih Sultan Mehmet, 1473’teki Otlukbeli Savaşı’nda hangi devleti yendi?", "Karakoyunlular", "Akkoyunlular", "Safeviler", "Memlükler", "Akkoyunlular"},
    {"Elektromanyetik indüksiyonu 1831’de keşfeden İngiliz bilim insanı kimdir?", "Humphry Davy", "James Joule", "Michael Faraday", "Joseph Priestley", "Michael Faraday"},
    {"Bugünkü Meksiko şehrinin yerinde kurulmuş olan Tenochtitlan hangi uygarlığın başkentiydi?", "Mayalar", "İnkalar", "Olmekler", "Aztekler", "Aztekler"},
    {"Büyük Selçuklu veziri Nizamülmülk’ün devlet yönetimi üzerine yazdığı eser hangisidir?", "Siyasetname", "Kutadgu Bilig", "Atabetül Hakayık", "Kabusname", "Siyasetname"},
    {"Hitit başkenti Hattuşaş’ın kalıntıları bugün hangi ilimizin sınırları içindedir?", "Ankara", "Yozgat", "Çorum", "Kayseri", "Çorum"},
    {"Michelangelo’nun ünlü Davut heykelinin aslı bugün hangi şehirde sergilenmektedir?", "Roma", "Floransa", "Venedik", "Milano", "Floransa"},
    {"1610’da Jüpiter’in en büyük dört uydusunu keşfeden gökbilimci kimdir?", "Galileo Galilei", "Johannes Kepler", "Tycho Brahe", "Nikolas Kopernik", "Galileo Galilei"},
    {"Osmanlı donanmasının 1770’te bir Rus filosunca yakıldığı baskın hangi limanda yaşandı?", "Sinop", "Navarin", "Çeşme", "Preveze", "Çeşme"},
    {"Taşa kazınmış olarak günümüze ulaşan Hammurabi Kanunları hangi uygarlığa aittir?", "Sümerler", "Babilliler", "Asurlular", "Hititler", "Babilliler"},
    {"1389’daki I. Kosova Savaşı’nda savaş alanında hayatını kaybeden Osmanlı hükümdarı kimdir?", "Yıldırım Bayezid", "Orhan Gazi", "II. Murad", "I. Murad", "I. Murad"},
    {"Selçuklular, 1040’taki Dandanakan Savaşı’nda hangi devleti yenmiştir?", "Karahanlılar", "Abbasiler", "Gazneliler", "Bizans", "Gazneliler"},
    {"“Belleğin Azmi” adlı gerçeküstücü tablo hangi ressama aittir?", "Salvador Dali", "Rene Magritte", "Joan Miro", "Max Ernst", "Salvador Dali"},
    {"Tutankamon’un mezarını 1922’de Krallar Vadisi’nde bulan arkeolog kimdir?", "Flinders Petrie", "Howard Carter", "Arthur Evans", "Leonard Woolley", "Howard Carter"},
    {"1683’teki II. Viyana Kuşatması’nda Osmanlı ordusunun başında hangi sadrazam vardı?", "Sokullu Mehmed Paşa", "Köprülü Fazıl Ahmed Paşa", "Merzifonlu Kara Mustafa Paşa", "Nevşehirli Damat İbrahim Paşa", "Merzifonlu Kara Mustafa Paşa"},
    {"Yaklaşan ambulansın sirenini daha tiz, uzaklaşanınkini daha pes duymamız hangi olayla açıklanır?", "Doppler etkisi", "Tyndall etkisi", "Compton etkisi", "Zeeman etkisi", "Doppler etkisi"},
    {"Gezegenlerin Güneş çevresinde elips biçimli yörüngelerde dolandığını ortaya koyan gökbilimci kimdir?", "Nikolas Kopernik", "Johannes Kepler", "Batlamyus", "Tycho Brahe", "Johannes Kepler"},
};
// clang-format on

}  // namespace

std::span<const QuestionRecord> level_09_records() {
  return kRecords;
}
