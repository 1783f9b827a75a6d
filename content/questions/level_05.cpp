/*
 * Keeps twenty-six Turkish quiz questions in a constant array and lends them out as a read-only
 * span. Each row reads from left to right as question, four choices and the text of the right
 * choice, and the meaning of a string depends purely on its position. Swapping two strings still
 * compiles but changes what the row says, so the order needs care when editing. The formatter is
 * switched off around the table, which keeps one question per row.
 */
#include "content/question_records.h"

namespace {

// clang-format off
constexpr QuestionRecord kRecords[] = {
    {"“Dört Mevsim” adlı ünlü keman konçertoları hangi besteciye aittir?", "Bach", "Vivaldi", "Handel", "Haydn", "Vivaldi"},
    {"Gökyüzündeki parlaklığıyla halk arasında “Çoban Yıldızı” diye anılan gezegen hangisidir?", "Venüs", "Mars", "Jüpiter", "Merkür", "Venüs"},
    {"Olimpiyat bayrağındaki beş halkanın renkleri arasında hangisi yoktur?", "Mavi", "Siyah", "Mor", "Yeşil", "Mor"},
    {"Standart bir piyanoda toplam kaç tuş bulunur?", "66", "76", "88", "96", "88"},
    {"Orkestranın yaylı çalgılar grubunda en büyük ve en kalın sesli çalgı hangisidir?", "Viyola", "Çello", "Keman", "Kontrbas", "Kontrbas"},
    {"Kuduz aşısını geliştiren Fransız bilim insanı kimdir?", "Robert Koch", "Louis Pasteur", "Edward Jenner", "Joseph Lister", "Louis Pasteur"},
    {"Olimpik bir yüzme havuzunun uzunluğu kaç metredir?", "50", "25", "75", "100", "50"},
    {"Tuna Nehri hangi denize dökülür?", "Adriyatik Denizi", "Akdeniz", "Ege Denizi", "Karadeniz", "Karadeniz"},
    {"Avustralya’nın başkenti neresidir?", "Sidney", "Melbourne", "Canberra", "Perth", "Canberra"},
    {"Pişmaniye tatlısıyla ünlü ilimiz hangisidir?", "Bolu", "Kocaeli", "Sakarya", "Düzce", "Kocaeli"},
    {"Baharın gelişini müjdeleyen Hıdrellez hangi tarihte kutlanır?", "21 Mart", "23 Nisan", "19 Mayıs", "6 Mayıs", "6 Mayıs"},
    {"Yavrularını annenin değil babanın taşıyıp doğurduğu hayvan hangisidir?", "Denizatı", "Penguen", "Kanguru", "Yunus", "Denizatı"},
    {"“Lale Devri” olarak anılan dönem hangi padişahın saltanatına denk gelir?", "IV. Murad", "III. Ahmed", "II. Osman", "III. Selim", "III. Ahmed"},
    {"Voleybolda beşinci set dışındaki bir seti kazanmak için en az kaç sayıya ulaşmak gerekir?", "15", "21", "25", "30", "25"},
    {"İtalyan mutfağının “risotto” yemeği hangi temel malzemeyle yapılır?", "Makarna", "Bulgur", "Mısır unu", "Pirinç", "Pirinç"},
    {"Dünyanın en uzun nehirlerinden Nil hangi denize dökülür?", "Kızıldeniz", "Akdeniz", "Arap Denizi", "Karadeniz", "Akdeniz"},
    {"Başkasının derdini umursamayanlar için söylenen “El elin eşeğini ... çağırarak arar” atasözünde boşluğa ne gelir?", "türkü", "ıslık", "mani", "şarkı", "türkü"},
    {"Avustralya’yı kıta saydığımızda dünyanın en büyük adası hangisidir?", "Madagaskar", "Borneo", "Grönland", "Yeni Gine", "Grönland"},
    {"Memeli olduğu halde yumurtlayan, ördek gagalı hayvan hangisidir?", "Kirpi", "Kunduz", "Su samuru", "Ornitorenk", "Ornitorenk"},
    {"Ebru sanatında boyalar kağıda aktarılmadan önce neyin yüzeyinde desen oluşturur?", "Kumaşın", "Suyun", "Camın", "Mermerin", "Suyun"},
    {"Bir satranç tahtası toplam kaç siyah ve beyaz kareden oluşur?", "36", "49", "64", "81", "64"},
    {"1997 yapımı “Titanik” filminin yönetmeni kimdir?", "Steven Spielberg", "Ridley Scott", "Martin Scorsese", "James Cameron", "James Cameron"},
    {"Yarasaların karanlıkta sesin yankısıyla yön bulmasına ne ad verilir?", "Ekolokasyon", "Mimikri", "Kamuflaj", "Hibernasyon", "Ekolokasyon"},
    {"Taşa kazınmış olarak günümüze ulaşan Hammurabi Kanunları hangi uygarlığa aittir?", "Sümerler", "Babilliler", "Asurlular", "Hititler", "Babilliler"},
    {"Duş sahnesiyle ünlü 1960 yapımı “Sapık” filminin yönetmeni kimdir?", "Stanley Kubrick", "Billy Wilder", "Orson Welles", "Alfred Hitchcock", "Alfred Hitchcock"},
    {"Wimbledon Tenis Turnuvası hangi zemin üzerinde oynanır?", "Toprak", "Çim", "Sert kort", "Halı", "Çim"},
};
// clang-format on

}  // namespace

// Returns a non-owning view by value, so the caller has nothing to free and may copy the span
// cheaply. The records behind it are const and have static storage, so concurrent readers need no
// lock for the table itself.
std::span<const QuestionRecord> level_05_records() {
  // The view covers the whole array, twenty-six rows at indices 0 to 25, and it is never empty
  // while the table has a row. The right choice moves between positions: it comes first in five
  // rows, second in eight, third in six and fourth in seven. Code that assumes a fixed place for
  // it would therefore be wrong for most rows; the last string is what identifies it.
  return kRecords;
}
