/*
 * Supplies the nineteen questions of one level from a table fixed at compile time. Each row is
 * complete in itself, with its question, four options and the text of the correct one, so rows can
 * be added, dropped or moved without touching another row. Within a row the order is binding,
 * because the strings carry no labels. The third string is option B and the sixth the answer: in
 * the first row both name the same physicist, which makes B the right choice there.
 */
#include "content/question_records.h"

namespace {

// clang-format off
constexpr QuestionRecord kRecords[] = {
    {"Elementlerin X ışını frekanslarıyla atom numaraları arasındaki ilişkiyi 1913’te bulan İngiliz fizikçi kimdir?", "Charles Barkla", "Henry Moseley", "William Bragg", "Frederick Soddy", "Henry Moseley"},
    {"Güneş’ten sonra bize en yakın yıldız olan Proxima Centauri’yi 1915’te keşfeden gökbilimci kimdir?", "Edward Barnard", "Ejnar Hertzsprung", "Henry Draper", "Robert Innes", "Robert Innes"},
    {"Chicago’da 1885’te bitirilen ve ilk gökdelen sayılan Home Insurance Building’in mimarı kimdir?", "Jenney", "Sullivan", "Burnham", "Holabird", "Jenney"},
    {"Dünyanın ilk romanlarından sayılan “Genji’nin Hikayesi” hangi Japon yazarın eseridir?", "Sei Shonagon", "Matsuo Basho", "Murasaki Shikibu", "Yasunari Kawabata", "Murasaki Shikibu"},
    {"Clyde Cowan ile birlikte 1956’da bir nükleer reaktörün yanında nötrinoyu deneyle ilk kez saptayan fizikçi kimdir?", "Wolfgang Pauli", "Frederick Reines", "Bruno Pontecorvo", "Raymond Davis", "Frederick Reines"},
    {"Sonlu basit grupların en büyük sporadik grubu olan “Canavar”ı 1980’de ilk kez inşa eden matematikçi kimdir?", "John Conway", "Bernd Fischer", "John Thompson", "Robert Griess", "Robert Griess"},
    {"Sefe değişen yıldızlarında dönem ile parlaklık arasındaki ilişkiyi bulan Amerikalı gökbilimci kimdir?", "Annie Jump Cannon", "Henrietta Leavitt", "Cecilia Payne", "Williamina Fleming", "Henrietta Leavitt"},
    {"Mahler’in “Dünyanın Şarkısı” adlı yapıtının sözleri hangi dilde yazılmış şiirlere dayanır?", "Japonca", "Farsça", "Çince", "Sanskritçe", "Çince"},
    {"Bizans İmparatoru II. Basileios’a “Bulgar Kıran” lakabını kazandıran 1014 tarihli savaş hangisidir?", "Kleidion", "Akheloos", "Versinikia", "Pliska", "Kleidion"},
    {"Hangisi adını İsveç’teki Ytterby köyünden alan elementlerden biridir?", "Holmiyum", "Terbiyum", "Tulyum", "Skandiyum", "Terbiyum"},
    {"Fizik dalında Nobel Ödülü’nü iki kez alan tek kişi kimdir?", "Marie Curie", "Max Planck", "Frederick Sanger", "John Bardeen", "John Bardeen"},
    {"Monteverdi’nin 1607’de Mantova’da ilk kez sahnelenen operası hangisidir?", "Dafne", "Euridice", "Orfeo", "Poppea", "Orfeo"},
    {"Rembrandt’ın “Gece Devriyesi” tablosunda bölüğünü yürüyüşe geçiren, siyahlar giymiş yüzbaşı kimdir?", "Willem van Ruytenburch", "Frans Banninck Cocq", "Jan Six", "Nicolaes Tulp", "Frans Banninck Cocq"},
    {"Aynı zamanda kimya profesörü olan, “Prens İgor” operasının bestecisi kimdir?", "Aleksandr Borodin", "Modest Mussorgski", "Mihail Glinka", "Sergey Prokofyev", "Aleksandr Borodin"},
    {"Bach’ın 1721’de “Brandenburg Konçertoları”nı adadığı soylu kimdir?", "Anhaltlı Leopold", "Friedrich August", "Friedrich Wilhelm", "Christian Ludwig", "Christian Ludwig"},
    {"İstanbul’daki Taksim Cumhuriyet Anıtı’nın heykeltıraşı kimdir?", "Heinrich Krippel", "Pietro Canonica", "Anton Hanak", "Josef Thorak", "Pietro Canonica"},
    {"1846’da Boston’da eterle anesteziyi halka açık biçimde ilk kez uygulayan diş hekimi kimdir?", "Horace Wells", "Crawford Long", "William Morton", "James Simpson", "William Morton"},
    {"Katı bir elementin özgül ısısı ile atom kütlesinin çarpımının yaklaşık sabit olduğunu söyleyen yasa hangisidir?", "Avogadro yasası", "Dulong-Petit yasası", "Raoult yasası", "Gay-Lussac yasası", "Dulong-Petit yasası"},
    {"Walter Gropius’un kurduğu Bauhaus okulu 1919’da hangi şehirde açıldı?", "Berlin", "Dessau", "Münih", "Weimar", "Weimar"},
};
// clang-format on

}  // namespace

// Callers get a view, not a container of their own. Code that needs text it can own or change has
// to build strings from the views, as a std::string made from a std::string_view copies the
// characters. Code that only reads can keep the span or single views for as long as it likes,
// since the rows are never destroyed before the program ends.
std::span<const QuestionRecord> level_12_records() {
  // The length, 19, is deduced from the initializer list. The last valid index is 18, the row
  // whose answer is "Weimar", its option D. A range-based for loop over the result needs neither
  // number and goes on working when the table changes.
  return kRecords;
}
