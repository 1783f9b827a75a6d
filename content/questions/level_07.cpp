#include "content/question_records.h"

namespace {

// clang-format off
constexpr QuestionRecord kRecords[] = {
    {"Hangisi denize kıyısı olmayan bir Güney Amerika ülkesidir?", "Bolivya", "Şili", "Peru", "Ekvador", "Bolivya"},
    {"Afrika’nın en yüksek dağı olan Kilimanjaro hangi ülkenin topraklarındadır?", "Kenya", "Etiyopya", "Tanzanya", "Uganda", "Tanzanya"},
    {"Dünyanın en derin gölü hangisidir?", "Tanganika Gölü", "Baykal Gölü", "Hazar Denizi", "Victoria Gölü", "Baykal Gölü"},
    {"Avrupa'nın en uzun nehri hangisidir?", "Volga", "Tuna", "Ren", "Dinyeper", "Volga"},
    {"Dünyanın en yüksek şelalesi olan Angel Şelalesi hangi ülkededir?", "Brezilya", "Kolombiya", "Peru", "Venezuela", "Venezuela"},
    {"Avustralya’yı kıta saydığımızda dünyanın en büyük adası hangisidir?", "Madagaskar", "Borneo", "Grönland", "Yeni Gine", "Grönland"},
    {"Kıyıları karadaki en alçak noktayı oluşturan, suyu çok tuzlu göl hangisidir?", "Lut Gölü", "Tuz Gölü", "Aral Gölü", "Van Gölü", "Lut Gölü"},
    {"Leonardo da Vinci’nin “Son Akşam Yemeği” duvar resmi hangi şehirdedir?", "Roma", "Floransa", "Milano", "Napoli", "Milano"},
    {"“Çığlık” adlı ünlü tablonun ressamı kimdir?", "Edvard Munch", "Gustav Klimt", "Egon Schiele", "Wassily Kandinsky", "Edvard Munch"},
    {"“Bolero” adlı ünlü orkestra eserinin bestecisi kimdir?", "Debussy", "Satie", "Saint-Saens", "Ravel", "Ravel"},
    {"“Venüs’ün Doğuşu” tablosunun ressamı kimdir?", "Rafael", "Botticelli", "Tiziano", "Caravaggio", "Botticelli"},
    {"“Kaplumbağa Terbiyecisi” tablosu hangi ressamımıza aittir?", "Osman Hamdi Bey", "Şeker Ahmed Paşa", "İbrahim Çallı", "Hoca Ali Rıza", "Osman Hamdi Bey"},
    {"“İnci Küpeli Kız” tablosunu yapan Hollandalı ressam kimdir?", "Rembrandt", "Frans Hals", "Johannes Vermeer", "Pieter Bruegel", "Johannes Vermeer"},
    {"Buhar makinesini verimli hale getirerek Sanayi Devrimi’ne damga vuran İskoç mühendis kimdir?", "James Watt", "Robert Fulton", "Karl Benz", "Samuel Colt", "James Watt"},
    {"İlk halka açık ücretli sinema gösterimini 1895’te Paris’te yapan kardeşler kimlerdir?", "Warner Kardeşler", "Grimm Kardeşler", "Wright Kardeşler", "Lumiere Kardeşler", "Lumiere Kardeşler"},
    {"Elementlerin periyodik tablosunu 1869’da yayımlayan Rus kimyager kimdir?", "Lomonosov", "Butlerov", "Mendeleyev", "Pavlov", "Mendeleyev"},
    {"Kuduz aşısını geliştiren Fransız bilim insanı kimdir?", "Robert Koch", "Louis Pasteur", "Edward Jenner", "Joseph Lister", "Louis Pasteur"},
    {"Dünyanın en büyük kertenkelesi olan Komodo ejderi doğada hangi ülkede yaşar?", "Endonezya", "Filipinler", "Malezya", "Tayland", "Endonezya"},
    {"Denizde büyüyüp yumurtlamak için doğduğu nehre geri dönen balık hangisidir?", "Ton balığı", "Uskumru", "Somon", "Levrek", "Somon"},
    {"Yarasaların karanlıkta yön bulmak için kullandığı yönteme ne ad verilir?", "Ekolokasyon", "Fotosentez", "Metamorfoz", "Mimikri", "Ekolokasyon"},
    {"Kaliforniya’da yetişen ve dünyanın en uzun boylu ağaçları arasında yer alan tür hangisidir?", "Baobab", "Sedir", "Ihlamur", "Sekoya", "Sekoya"},
    {"İnsan vücudundaki en uzun kemik hangisidir?", "Kaval kemiği", "Pazu kemiği", "Uyluk kemiği", "Dirsek kemiği", "Uyluk kemiği"},
    {"Michael Schumacher’in yedi Formula 1 dünya şampiyonluğu rekoruna 2020’de ulaşan pilot kimdir?", "Lewis Hamilton", "Ayrton Senna", "Alain Prost", "Sebastian Vettel", "Lewis Hamilton"},
    {"Eskrimde kullanılan üç silah türü flöre, epe ve hangisidir?", "Hançer", "Kılıç", "Pala", "Kama", "Kılıç"},
    {"“Kuğu Gölü” balesinin bestecisi kimdir?", "Rahmaninov", "Stravinski", "Çaykovski", "Prokofyev", "Çaykovski"},
    {"Türkiye’nin ev sahipliği yaptığı 2010 FIBA Dünya Basketbol Şampiyonası’nda milli takımımız kaçıncı oldu?", "İkinci", "Birinci", "Üçüncü", "Dördüncü", "İkinci"},
    {"Duş sahnesiyle ünlü 1960 yapımı “Sapık” filminin yönetmeni kimdir?", "Stanley Kubrick", "Billy Wilder", "Orson Welles", "Alfred Hitchcock", "Alfred Hitchcock"},
    {"HAL 9000 adlı bilgisayarın yer aldığı Stanley Kubrick filmi hangisidir?", "Otomatik Portakal", "Full Metal Jacket", "2001: Uzay Macerası", "Barry Lyndon", "2001: Uzay Macerası"},
    {"Atatürk, “Nutuk” adlı büyük söylevini hangi yıl okudu?", "1923", "1927", "1930", "1938", "1927"},
    {"“Yüzüklerin Efendisi” film üçlemesi büyük ölçüde hangi ülkede çekilmiştir?", "Yeni Zelanda", "Avustralya", "İrlanda", "Kanada", "Yeni Zelanda"},
};
// clang-format on

}  // namespace

std::span<const QuestionRecord> level_07_records() {
  return kRecords;
}
