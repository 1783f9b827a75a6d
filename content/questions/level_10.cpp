#include "content/question_records.h"

namespace {

// clang-format off
constexpr QuestionRecord kRecords[] = {
    {"İlk yerli romanımız sayılan “Taaşşuk-ı Talat ve Fitnat” kimin eseridir?", "Namık Kemal", "Şemseddin Sami", "Ahmet Mithat", "Recaizade Ekrem", "Şemseddin Sami"},
    {"395’te ölümüyle Roma İmparatorluğu’nun kalıcı olarak doğu ve batı diye ikiye bölündüğü imparator kimdir?", "Constantinus", "Diocletianus", "Theodosius", "Justinianus", "Theodosius"},
    {"Bir parçacığın konumu ile momentumunun aynı anda kesin olarak bilinemeyeceğini 1927’de ortaya koyan fizikçi kimdir?", "Erwin Schrödinger", "Werner Heisenberg", "Wolfgang Pauli", "Louis de Broglie", "Werner Heisenberg"},
    {"Kanuni Sultan Süleyman hangi kalenin kuşatması sırasında öldü?", "Mohaç", "Belgrad", "Eğri", "Zigetvar", "Zigetvar"},
    {"Eyfel Kulesi, Paris’te hangi yıl açılan dünya fuarı için yapıldı?", "1867", "1878", "1889", "1900", "1889"},
    {"Optik üzerine çalışmalarıyla Avrupa’da “Alhazen” adıyla tanınan bilgin kimdir?", "İbn Rüşd", "İbnü’l-Heysem", "İbn Haldun", "İbn Battuta", "İbnü’l-Heysem"},
    {"Dostoyevski’nin “Karamazov Kardeşler” romanında baba Fyodor Karamazov’u gerçekte kim öldürür?", "Dmitri Karamazov", "Pavel Smerdyakov", "İvan Karamazov", "Alyoşa Karamazov", "Pavel Smerdyakov"},
    {"Fizik dalında Nobel Ödülü’nü iki kez alan tek kişi kimdir?", "Marie Curie", "Max Planck", "Frederick Sanger", "John Bardeen", "John Bardeen"},
    {"Rosetta Taşı’ndan yararlanarak Mısır hiyerogliflerini 1822’de çözen bilim insanı kimdir?", "Mariette", "Schliemann", "Champollion", "Lepsius", "Champollion"},
    {"DNA’nın yapısının çözülmesinde belirleyici olan X ışını fotoğraflarını çeken İngiliz bilim insanı kimdir?", "Dorothy Hodgkin", "Rosalind Franklin", "Barbara McClintock", "Lise Meitner", "Rosalind Franklin"},
    {"Bizans’ta 532’de I. Justinianus’a karşı çıkan ve Ayasofya’nın yeniden yapılmasına yol açan ayaklanma hangisidir?", "Zealotlar İsyanı", "Thomas İsyanı", "Skleros İsyanı", "Nika İsyanı", "Nika İsyanı"},
    {"Antik Çağ’da gölge açılarından yararlanarak Dünya’nın çevresini şaşırtıcı bir doğrulukla hesaplayan bilgin kimdir?", "Hipparkos", "Eratosthenes", "Aristarkhos", "Anaksimandros", "Eratosthenes"},
    {"“Kanagawa Açıklarında Büyük Dalga” adlı ünlü ahşap baskı hangi Japon sanatçının eseridir?", "Utagawa Hiroshige", "Kitagawa Utamaro", "Katsushika Hokusai", "Sesshu Toyo", "Katsushika Hokusai"},
    {"New York’taki Özgürlük Heykeli’ni tasarlayan Fransız heykeltıraş kimdir?", "Auguste Rodin", "Auguste Bartholdi", "Antonio Canova", "Jean-Antoine Houdon", "Auguste Bartholdi"},
    {"“Dünyevi Zevkler Bahçesi” adlı üç panelli tablonun ressamı kimdir?", "Pieter Bruegel", "Jan van Eyck", "Matthias Grünewald", "Hieronymus Bosch", "Hieronymus Bosch"},
    {"Albert Einstein, 1921 Nobel Fizik Ödülü’ne hangi çalışmasıyla layık görüldü?", "Özel görelilik kuramı", "Genel görelilik kuramı", "Fotoelektrik etki", "Brown hareketi", "Fotoelektrik etki"},
    {"Camus’nün “Yabancı” romanında annesinin ölümünden kısa süre sonra bir cinayet işleyen kahraman kimdir?", "Rieux", "Meursault", "Clamence", "Roquentin", "Meursault"},
    {"Kendi yaptığı mikroskopla bakterileri ilk gözlemleyen Hollandalı bilim insanı kimdir?", "Robert Hooke", "Jan Swammerdam", "Van Leeuwenhoek", "Marcello Malpighi", "Van Leeuwenhoek"},
    {"Uranüs gezegenini 1781’de keşfeden gökbilimci kimdir?", "Edmond Halley", "William Herschel", "Johann Galle", "Urbain Le Verrier", "William Herschel"},
    {"Jüpiter’in uydularının tutulmalarındaki gecikmeden ışığın sonlu bir hızı olduğunu 1676’da gösteren Danimarkalı gökbilimci kimdir?", "Tycho Brahe", "Christiaan Huygens", "Ole Römer", "Giovanni Cassini", "Ole Römer"},
    {"İstanbul’daki Taksim Cumhuriyet Anıtı’nın heykeltıraşı kimdir?", "Heinrich Krippel", "Pietro Canonica", "Anton Hanak", "Josef Thorak", "Pietro Canonica"},
};
// clang-format on

}  // namespace

std::span<const QuestionRecord> level_10_records() {
  return kRecords;
}
