/*
 * Stores thirty Turkish general-knowledge questions and passes them on as a constant view. A row
 * carries its own four choices and its own answer text, so it can be read without looking at its
 * neighbours. Because the array is constexpr, the record type has to be usable in constant
 * expressions; giving it a member that can't be built at compile time would stop this table from
 * compiling. The accessor adds no filtering, shuffling or checking, so what is written in the
 * table is exactly what callers read.
 */
#include "content/question_records.h"

namespace {

// clang-format off
constexpr QuestionRecord kRecords[] = {
    {"Hangisi denize kıyısı olmayan bir Güney Amerika ülkesidir?", "Bolivya", "Şili", "Peru", "Ekvador", "Bolivya"},
    {"Afrika’nın en yüksek dağı olan Kilimanjaro hangi ülkenin topraklarındadır?", "Kenya", "Etiyopya", "Tanzanya", "Uganda", "Tanzanya"},
    {"Dünyanın en derin gölü hangisidir?", "Tanganika Gölü", "Baykal Gölü", "Hazar Denizi", "Victoria Gölü", "Baykal Gölü"},
    {"Avrupa’nın en uzun nehri hangisidir?", "Volga", "Tuna", "Ren", "Dinyeper", "Volga"},
    {"Dünyanın en yüksek şelalesi olan Angel Şelalesi hangi ülkededir?", "Brezilya", "Kolombiya", "Peru", "Venezuela", "Venezuela"},
    {"Elektromanyetik indüksiyonu 1831’de keşfeden İngiliz bilim insanı kimdir?", "Humphry Davy", "James Joule", "Michael Faraday", "Joseph Priestley", "Michael Faraday"},
    {"Kıyıları karadaki en alçak noktayı oluşturan, suyu çok tuzlu göl hangisidir?", "Lut Gölü", "Tuz Gölü", "Aral Gölü", "Van Gölü", "Lut Gölü"},
    {"Leonardo da Vinci’nin “Son Akşam Yemeği” duvar resmi hangi şehirdedir?", "Roma", "Floransa", "Milano", "Napoli", "Milano"},
    {"“Çığlık” adlı ünlü tablonun ressamı kimdir?", "Edvard Munch", "Gustav Klimt", "Egon Schiele", "Wassily Kandinsky", "Edvard Munch"},
    {"“Bolero” adlı ünlü orkestra eserinin bestecisi kimdir?", "Debussy", "Satie", "Saint-Saens", "Ravel", "Ravel"},
    {"“Venüs’ün Doğuşu” tablosunun ressamı kimdir?", "Rafael", "Botticelli", "Tiziano", "Caravaggio", "Botticelli"},
    {"“Belleğin Azmi” adlı gerçeküstücü tablo hangi ressama aittir?", "Salvador Dali", "Rene Magritte", "Joan Miro", "Max Ernst", "Salvador Dali"},
    {"“İnci Küpeli Kız” tablosunu yapan Hollandalı ressam kimdir?", "Rembrandt", "Frans Hals", "Johannes Vermeer", "Pieter Bruegel", "Johannes Vermeer"},
    {"Michelangelo’nun ünlü Davut heykelinin aslı bugün hangi şehirde sergilenmektedir?", "Floransa", "Roma", "Venedik", "Milano", "Floransa"},
    {"Bugünkü Meksiko şehrinin yerinde kurulmuş olan Tenochtitlan hangi uygarlığın başkentiydi?", "Mayalar", "İnkalar", "Olmekler", "Aztekler", "Aztekler"},
    {"Anadolu Selçuklu Devleti’nin ilk başkenti neresidir?", "Konya", "Kayseri", "İznik", "Sivas", "İznik"},
    {"1176 Miryokefalon Savaşı’nda Bizans ordusunu yenen Anadolu Selçuklu sultanı kimdir?", "I. Alaeddin Keykubad", "II. Kılıçarslan", "Kutalmışoğlu Süleyman Şah", "I. Gıyaseddin Keyhüsrev", "II. Kılıçarslan"},
    {"Osmanlı’nın ilk resmi Türkçe gazetesi “Takvim-i Vekayi” hangi padişahın döneminde çıkmaya başladı?", "II. Mahmud", "III. Selim", "Abdülmecid", "Abdülaziz", "II. Mahmud"},
    {"III. Murad döneminde İstanbul’da bir rasathane kurarak gözlemler yapan Osmanlı gökbilimcisi kimdir?", "Ali Kuşçu", "Uluğ Bey", "Takiyüddin", "Katip Çelebi", "Takiyüddin"},
    {"Atlas Okyanusu’ndaki Azor Adaları hangi ülkeye bağlıdır?", "Portekiz", "İspanya", "Fransa", "İngiltere", "Portekiz"},
    {"Kaliforniya’da yetişen ve dünyanın en uzun boylu ağaçları arasında yer alan tür hangisidir?", "Baobab", "Sedir", "Ihlamur", "Sekoya", "Sekoya"},
    {"1851’de Paris’te dev bir sarkaçla Dünya’nın kendi ekseni etrafında döndüğünü gösteren fizikçi kimdir?", "Blaise Pascal", "Christiaan Huygens", "Leon Foucault", "Andre-Marie Ampere", "Leon Foucault"},
    {"İstanbul’daki Sultanahmet Camii’nin mimarı kimdir?", "Sedefkar Mehmed Ağa", "Mimar Sinan", "Davud Ağa", "Mimar Kemaleddin", "Sedefkar Mehmed Ağa"},
    {"Zürafanın uzun boynunda kaç omur bulunur?", "5", "7", "12", "18", "7"},
    {"Gezegenlerin Güneş çevresinde elips biçimli yörüngelerde dolandığını ortaya koyan gökbilimci kimdir?", "Nikolas Kopernik", "Batlamyus", "Johannes Kepler", "Tycho Brahe", "Johannes Kepler"},
    {"Sultan Melikşah döneminde hazırlanan Celali takviminin yapımında görev alan ünlü şair ve matematikçi kimdir?", "Ömer Hayyam", "Nasreddin Tusi", "İbn Sina", "Harezmi", "Ömer Hayyam"},
    {"Tutankamon’un mezarını 1922’de Krallar Vadisi’nde bulan arkeolog kimdir?", "Flinders Petrie", "Leonard Woolley", "Arthur Evans", "Howard Carter", "Howard Carter"},
    {"HAL 9000 adlı bilgisayarın yer aldığı Stanley Kubrick filmi hangisidir?", "Otomatik Portakal", "Full Metal Jacket", "2001: Uzay Macerası", "Barry Lyndon", "2001: Uzay Macerası"},
    {"Atatürk, “Nutuk” adlı büyük söylevini hangi yıl okudu?", "1923", "1927", "1930", "1938", "1927"},
    {"“Yüzüklerin Efendisi” film üçlemesi büyük ölçüde hangi ülkede çekilmiştir?", "Yeni Zelanda", "Avustralya", "İrlanda", "Kanada", "Yeni Zelanda"},
};
// clang-format on

}  // namespace

// Rows come back in written order, with the answer text included beside the choices. Code that
// displays a row must therefore treat the sixth string differently from the four before it, or the
// solution would appear as a fifth choice. The span gives no ownership and no write access, so any
// per-game state, such as which rows were already used, has to live with the caller.
std::span<const QuestionRecord> level_07_records() {
  // Thirty rows give a span of size 30 with indices 0 to 29. The same word may be right in one row
  // and wrong in another: "Milano" is the answer at index 7, where "Floransa" is a distractor, and
  // at index 13 the two swap roles. An answer string is therefore no key for finding a question,
  // and a lookup that searched by it alone could land on the wrong row.
  return kRecords;
}
