/*
 * Holds the nineteen multiple-choice questions of one level as a compile-time table and lends them
 * out through a single read-only span. A row runs question, options A to D, correct answer, and
 * the answer is written as text, not as a letter or an index. The sixth string is therefore the
 * row's only link to its right option and has to repeat one of the four exactly: the row about the
 * 1863 painting offers both "Manet" and "Monet", one letter apart.
 */
#include "content/question_records.h"

namespace {

// clang-format off
constexpr QuestionRecord kRecords[] = {
    {"Savaşı ulusal politika aracı olarak reddeden 1928 tarihli uluslararası anlaşma hangisidir?", "Locarno Antlaşması", "Briand-Kellogg Paktı", "Rapallo Antlaşması", "Stresa Cephesi", "Briand-Kellogg Paktı"},
    {"1863’te yapılan “Olympia” tablosu hangi Fransız ressamın eseridir?", "Degas", "Courbet", "Manet", "Monet", "Manet"},
    {"Dünyada insandan insana ilk kalp naklini 1967’de gerçekleştiren cerrah kimdir?", "Christiaan Barnard", "Michael DeBakey", "Denton Cooley", "Norman Shumway", "Christiaan Barnard"},
    {"New York’taki Özgürlük Heykeli’ni tasarlayan Fransız heykeltıraş kimdir?", "Auguste Rodin", "Auguste Bartholdi", "Antonio Canova", "Jean-Antoine Houdon", "Auguste Bartholdi"},
    {"Dante’nin “İlahi Komedya”sında ona Cehennem ve Araf’ta yol gösteren Romalı şair kimdir?", "Lucretius", "Ovidius", "Vergilius", "Horatius", "Vergilius"},
    {"Yaklaşık 1700’de Floransa’da ilk piyanoyu yapan İtalyan çalgı yapımcısı kimdir?", "Stradivari", "Amati", "Guarneri", "Cristofori", "Cristofori"},
    {"Floransa Katedrali’nin ünlü kubbesini tasarlayan Rönesans mimarı kimdir?", "Filippo Brunelleschi", "Andrea Palladio", "Leon Battista Alberti", "Donato Bramante", "Filippo Brunelleschi"},
    {"Birinci Dünya Savaşı’ndan sonra Macaristan ile imzalanan barış antlaşması hangisidir?", "Saint-Germain Antlaşması", "Neuilly Antlaşması", "Trianon Antlaşması", "Sevr Antlaşması", "Trianon Antlaşması"},
    {"Stendhal’in “Kırmızı ve Siyah” romanının kahramanı kimdir?", "Fabrice del Dongo", "Julien Sorel", "Frederic Moreau", "Lucien Leuwen", "Julien Sorel"},
    {"Yüzeyden yansıyan ışığın tamamen kutuplandığı geliş açısı hangi fizikçinin adıyla anılır?", "Brewster", "Fresnel", "Malus", "Rayleigh", "Brewster"},
    {"Beethoven’ın 9. Senfonisi’nde koroyla söylenen “Neşeye Övgü” hangi şairin şiiridir?", "Goethe", "Heine", "Schiller", "Hölderlin", "Schiller"},
    {"Dostoyevski’nin “Karamazov Kardeşler” romanında baba Fyodor Karamazov’u gerçekte kim öldürür?", "Dmitri Karamazov", "Pavel Smerdyakov", "İvan Karamazov", "Grigori Kutuzov", "Pavel Smerdyakov"},
    {"Churchill, Roosevelt ve Stalin’in ilk kez bir araya geldiği 1943 konferansı hangi şehirde yapıldı?", "Kahire", "Yalta", "Potsdam", "Tahran", "Tahran"},
    {"Van Gogh’un “Yıldızlı Gece” tablosu bugün hangi şehirdeki bir müzede sergilenmektedir?", "Amsterdam", "Paris", "New York", "Londra", "New York"},
    {"Picasso’nun “Guernica” tablosu bugün hangi şehirde sergilenmektedir?", "Madrid", "Barselona", "Paris", "New York", "Madrid"},
    {"Tembelliğiyle ünlü bir toprak sahibini anlatan “Oblomov” romanının yazarı kimdir?", "İvan Turgenyev", "İvan Gonçarov", "Nikolay Leskov", "Aleksandr Kuprin", "İvan Gonçarov"},
    {"1947’de Kon-Tiki salıyla Güney Amerika’dan Polinezya’ya ulaşan Norveçli kaşif kimdir?", "Fridtjof Nansen", "Roald Amundsen", "Thor Heyerdahl", "Jacques Cousteau", "Thor Heyerdahl"},
    {"Bir senfoni orkestrası konserden önce genellikle hangi çalgının verdiği La sesine göre akort eder?", "Obua", "Keman", "Flüt", "Korno", "Obua"},
    {"Jüpiter’in uyduları arasında Merkür gezegeninden bile büyük olanı hangisidir?", "Io", "Ganimed", "Kallisto", "Europa", "Ganimed"},
};
// clang-format on

}  // namespace

// The table has internal linkage, so other source files can use the name kRecords for their own;
// this function is the way to reach this one from outside. The span borrows the rows without
// copying them. Table and string literals have static storage, so the span and the views inside it
// stay valid until the program ends.
std::span<const QuestionRecord> level_09_records() {
  // The array converts to a span that takes its size from the array's type, here 19, with valid
  // indexes 0 to 18. Adding or removing a row changes that size by itself; there is no count to
  // keep in step.
  return kRecords;
}
