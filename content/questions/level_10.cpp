#include "content/question_records.h"

namespace {

// clang-format off
constexpr QuestionRecord kRecords[] = {
    {"1176 Miryokefalon Savaşı’nda Bizans ordusunu yenen Anadolu Selçuklu sultanı kimdir?", "I. Alaeddin Keykubad", "II. Kılıçarslan", "Kutalmışoğlu Süleyman Şah", "I. Gıyaseddin Keyhüsrev", "II. Kılıçarslan"},
    {"Anadolu Selçuklu Devleti’nin ilk başkenti neresidir?", "Konya", "Kayseri", "İznik", "Sivas", "İznik"},
    {"Sultan Melikşah döneminde hazırlanan Celali takviminin yapımında görev alan ünlü şair ve matematikçi kimdir?", "Nasreddin Tusi", "Ömer Hayyam", "İbn Sina", "Harezmi", "Ömer Hayyam"},
    {"Mimar Sinan’ın kendi eserleri arasında “çıraklık eserim” dediği cami hangisidir?", "Mihrimah Sultan Camii", "Süleymaniye Camii", "Selimiye Camii", "Şehzade Camii", "Şehzade Camii"},
    {"III. Murad döneminde İstanbul’da bir rasathane kurarak gözlemler yapan Osmanlı gökbilimcisi kimdir?", "Ali Kuşçu", "Uluğ Bey", "Takiyüddin", "Katip Çelebi", "Takiyüddin"},
    {"Osmanlı Devleti’nin Macaristan’ın büyük bölümünü Avusturya’ya bıraktığı 1699 tarihli antlaşma hangisidir?", "Pasarofça", "Karlofça", "Küçük Kaynarca", "Zitvatorok", "Karlofça"},
    {"İstanbul’daki Sultanahmet Camii’nin mimarı kimdir?", "Mimar Sinan", "Sedefkar Mehmed Ağa", "Davud Ağa", "Mimar Kemaleddin", "Sedefkar Mehmed Ağa"},
    {"Urartuların başkenti Tuşpa’nın kalıntıları bugün hangi ilimizdedir?", "Erzurum", "Ağrı", "Bitlis", "Van", "Van"},
    {"Rosetta Taşı’ndan yararlanarak Mısır hiyerogliflerini 1822’de çözen bilim insanı kimdir?", "Mariette", "Schliemann", "Champollion", "Lepsius", "Champollion"},
    {"Binlerce pişmiş toprak asker heykelinden oluşan Terakota Ordusu, hangi Çin imparatorunun mezarını korur?", "Kubilay Han", "Qin Shi Huang", "Han Wudi", "Yongle", "Qin Shi Huang"},
    {"Bizans’ta 532’de I. Justinianus’a karşı çıkan ve Ayasofya’nın yeniden yapılmasına yol açan ayaklanma hangisidir?", "Zealotlar İsyanı", "Thomas İsyanı", "Skleros İsyanı", "Nika İsyanı", "Nika İsyanı"},
    {"Antik Çağ’da gölge açılarından yararlanarak Dünya’nın çevresini şaşırtıcı bir doğrulukla hesaplayan bilgin kimdir?", "Hipparkos", "Eratosthenes", "Aristarkhos", "Anaksimandros", "Eratosthenes"},
    {"“Kanagawa Açıklarında Büyük Dalga” adlı ünlü ahşap baskı hangi Japon sanatçının eseridir?", "Utagawa Hiroshige", "Kitagawa Utamaro", "Katsushika Hokusai", "Sesshu Toyo", "Katsushika Hokusai"},
    {"New York’taki Özgürlük Heykeli’ni tasarlayan Fransız heykeltıraş kimdir?", "Auguste Rodin", "Auguste Bartholdi", "Antonio Canova", "Jean-Antoine Houdon", "Auguste Bartholdi"},
    {"“Dünyevi Zevkler Bahçesi” adlı üç panelli tablonun ressamı kimdir?", "Pieter Bruegel", "Jan van Eyck", "Matthias Grünewald", "Hieronymus Bosch", "Hieronymus Bosch"},
    {"Albert Einstein, 1921 Nobel Fizik Ödülü’ne hangi çalışmasıyla layık görüldü?", "Özel görelilik kuramı", "Genel görelilik kuramı", "Fotoelektrik etki", "Brown hareketi", "Fotoelektrik etki"},
    {"Elektronu 1897’de keşfeden İngiliz fizikçi kimdir?", "Ernest Rutherford", "J. J. Thomson", "James Chadwick", "Niels Bohr", "J. J. Thomson"},
    {"1851’de Paris’te dev bir sarkaçla Dünya’nın kendi ekseni etrafında döndüğünü gösteren fizikçi kimdir?", "Blaise Pascal", "Christiaan Huygens", "Leon Foucault", "Andre-Marie Ampere", "Leon Foucault"},
    {"Uranüs gezegenini 1781’de keşfeden gökbilimci kimdir?", "Edmond Halley", "William Herschel", "Johann Galle", "Urbain Le Verrier", "William Herschel"},
    {"Jüpiter’in uydularının tutulmalarındaki gecikmeden ışığın sonlu bir hızı olduğunu 1676’da gösteren Danimarkalı gökbilimci kimdir?", "Tycho Brahe", "Christiaan Huygens", "Ole Römer", "Giovanni Cassini", "Ole Römer"},
    {"İstanbul’daki Taksim Cumhuriyet Anıtı’nın heykeltıraşı kimdir?", "Heinrich Krippel", "Pietro Canonica", "Anton Hanak", "Josef Thorak", "Pietro Canonica"},
};
// clang-format on

}  // namespace

std::span<const QuestionRecord> level_10_records() {
  return kRecords;
}
