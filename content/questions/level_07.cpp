#include "content/question_records.h"

namespace {

// clang-format off
constexpr QuestionRecord kRecords[] = {
    {"Dünyanın en yüksek dağı Everest hangi sıradağların üzerinde yer alır?", "Himalayalar", "And Dağları", "Alpler", "Kayalık Dağlar", "Himalayalar"},
    {"Afrika’nın en yüksek dağı olan Kilimanjaro hangi ülkenin topraklarındadır?", "Kenya", "Etiyopya", "Tanzanya", "Uganda", "Tanzanya"},
    {"Dünyanın en derin gölü hangisidir?", "Tanganika Gölü", "Baykal Gölü", "Hazar Denizi", "Victoria Gölü", "Baykal Gölü"},
    {"Avrupa'nın en uzun nehri hangisidir?", "Volga", "Tuna", "Ren", "Dinyeper", "Volga"},
    {"Dünyanın en yüksek şelalesi olan Angel Şelalesi hangi ülkededir?", "Brezilya", "Kolombiya", "Peru", "Venezuela", "Venezuela"},
    {"Avustralya’yı kıta saydığımızda dünyanın en büyük adası hangisidir?", "Madagaskar", "Borneo", "Grönland", "Yeni Gine", "Grönland"},
    {"Kıyıları karadaki en alçak noktayı oluşturan, suyu çok tuzlu göl hangisidir?", "Lut Gölü", "Tuz Gölü", "Aral Gölü", "Van Gölü", "Lut Gölü"},
    {"“Yıldızlı Gece” tablosu hangi ressamın eseridir?", "Claude Monet", "Paul Gauguin", "Vincent van Gogh", "Paul Cezanne", "Vincent van Gogh"},
    {"“Çığlık” adlı ünlü tablonun ressamı kimdir?", "Edvard Munch", "Gustav Klimt", "Egon Schiele", "Wassily Kandinsky", "Edvard Munch"},
    {"“Guernica” adlı ünlü tabloyu hangi ressam yapmıştır?", "Salvador Dali", "Joan Miro", "Francisco Goya", "Pablo Picasso", "Pablo Picasso"},
    {"Vatikan’daki Sistina Şapeli’nin tavan fresklerini hangi sanatçı yapmıştır?", "Rafael", "Michelangelo", "Leonardo da Vinci", "Sandro Botticelli", "Michelangelo"},
    {"“Kaplumbağa Terbiyecisi” tablosu hangi ressamımıza aittir?", "Osman Hamdi Bey", "Şeker Ahmed Paşa", "İbrahim Çallı", "Hoca Ali Rıza", "Osman Hamdi Bey"},
    {"“İnci Küpeli Kız” tablosunu yapan Hollandalı ressam kimdir?", "Rembrandt", "Frans Hals", "Johannes Vermeer", "Pieter Bruegel", "Johannes Vermeer"},
    {"Telefonun patentini 1876’da alan mucit kimdir?", "Alexander Graham Bell", "Thomas Edison", "Nikola Tesla", "Samuel Morse", "Alexander Graham Bell"},
    {"1903’te motorlu bir uçakla ilk kontrollü uçuşu yapan kardeşler kimlerdir?", "Lumiere Kardeşler", "Montgolfier Kardeşler", "Grimm Kardeşler", "Wright Kardeşler", "Wright Kardeşler"},
    {"Dinamiti icat eden İsveçli kimyager kimdir?", "Anders Celsius", "Michael Faraday", "Alfred Nobel", "James Watt", "Alfred Nobel"},
    {"Penisilini 1928’de keşfeden bilim insanı kimdir?", "Louis Pasteur", "Alexander Fleming", "Robert Koch", "Edward Jenner", "Alexander Fleming"},
    {"Günümüzde yaşayan en büyük hayvan hangisidir?", "Mavi balina", "Afrika fili", "Balina köpekbalığı", "Kaşalot", "Mavi balina"},
    {"Dev pandalar neredeyse yalnızca hangi bitkiyle beslenir?", "Okaliptüs", "Akasya", "Bambu", "Eğrelti otu", "Bambu"},
    {"Gerçek anlamda uçabilen tek memeli hayvan hangisidir?", "Yarasa", "Uçan sincap", "Kolibri", "Uçan balık", "Yarasa"},
    {"Kaliforniya’da yetişen ve dünyanın en uzun boylu ağaçları arasında yer alan tür hangisidir?", "Baobab", "Sedir", "Ihlamur", "Sekoya", "Sekoya"},
    {"Kısa mesafede dünyanın en hızlı koşan kara hayvanı hangisidir?", "Aslan", "Ceylan", "Çita", "Kurt", "Çita"},
    {"Atletizmde maraton koşusunun resmi mesafesi yaklaşık kaç kilometredir?", "42", "30", "50", "21", "42"},
    {"Golfte standart bir tur kaç delikte oynanır?", "9", "18", "12", "24", "18"},
    {"“Kuğu Gölü” balesinin bestecisi kimdir?", "Rahmaninov", "Stravinski", "Çaykovski", "Prokofyev", "Çaykovski"},
    {"Türkiye’nin ev sahipliği yaptığı 2010 FIBA Dünya Basketbol Şampiyonası’nda milli takımımız kaçıncı oldu?", "İkinci", "Birinci", "Üçüncü", "Dördüncü", "İkinci"},
    {"Sessiz sinemanın unutulmaz “Şarlo” karakterini yaratıp canlandıran sanatçı kimdir?", "Buster Keaton", "Harold Lloyd", "Stan Laurel", "Charlie Chaplin", "Charlie Chaplin"},
    {"1972 yapımı “Baba” filminin yönetmeni kimdir?", "Martin Scorsese", "Brian De Palma", "Francis Ford Coppola", "Sergio Leone", "Francis Ford Coppola"},
    {"1996 yapımı “Eşkıya” filminde Baran karakterini hangi oyuncu canlandırdı?", "Kadir İnanır", "Şener Şen", "Uğur Yücel", "Tarık Akan", "Şener Şen"},
    {"“Yüzüklerin Efendisi” film üçlemesi büyük ölçüde hangi ülkede çekilmiştir?", "Yeni Zelanda", "Avustralya", "İrlanda", "Kanada", "Yeni Zelanda"},
};
// clang-format on

}  // namespace

std::span<const QuestionRecord> level_07_records() {
  return kRecords;
}
