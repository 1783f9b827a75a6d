/*
 * Stores the twenty-seven questions of one level as constant rows and exposes them as one
 * contiguous, read-only sequence. Every field is text, even where the content is a number: the row
 * on lattices offers "14", "32", "7" and "230" and ends with the answer "14", so a match is a
 * match of characters, not of values. An added space or a different spelling in either copy would
 * separate the answer from its option. The position of the right option varies from row to row and
 * is not recorded anywhere; it can only be found by comparing the sixth string with the four
 * before it.
 */
#include "content/question_records.h"

namespace {

// clang-format off
constexpr QuestionRecord kRecords[] = {
    {"Macellan’ın başlattığı seferde dünyanın çevresini dolaşan Victoria gemisini 1522’de İspanya’ya geri getiren kaptan kimdir?", "Juan Sebastian Elcano", "Amerigo Vespucci", "Francisco Pizarro", "Vasco Nunez de Balboa", "Juan Sebastian Elcano"},
    {"“Moby Dick” romanında Kaptan Ahab’ın komuta ettiği geminin adı nedir?", "Nautilus", "Hispaniola", "Bounty", "Pequod", "Pequod"},
    {"1894’te Lord Rayleigh ile birlikte argon gazını keşfeden İskoç kimyager kimdir?", "William Ramsay", "Humphry Davy", "William Crookes", "Henry Cavendish", "William Ramsay"},
    {"Buharla dönen bir küre olan “aiolipile”yi MS 1. yüzyılda anlatan İskenderiyeli mühendis kimdir?", "Ktesibios", "Heron", "Philon", "Pappos", "Heron"},
    {"Everest’e ilk kez 1953’te çıkılan İngiliz keşif ekibinin lideri kimdir?", "John Hunt", "Eric Shipton", "George Mallory", "Chris Bonington", "John Hunt"},
    {"“Moldau” ya da “Vltava” adlı senfonik şiiriyle tanınan Çek besteci kimdir?", "Antonin Dvorak", "Bedrich Smetana", "Leos Janacek", "Bohuslav Martinu", "Bedrich Smetana"},
    {"Hidrojenin görünür ışıktaki spektrum çizgileri dizisi hangi bilim insanının adıyla anılır?", "Lyman", "Paschen", "Balmer", "Brackett", "Balmer"},
    {"Ninova’daki büyük kil tablet kütüphanesiyle bilinen Asur kralı kimdir?", "II. Sargon", "Sanherib", "Esarhaddon", "Asurbanipal", "Asurbanipal"},
    {"Üç boyutlu uzayda birbirinden farklı kaç Bravais örgüsü vardır?", "14", "32", "7", "230", "14"},
    {"1937’de molibdenin döteronlarla bombardımanından elde edilen, yapay yolla üretilen ilk element hangisidir?", "Prometyum", "Teknesyum", "Astatin", "Neptünyum", "Teknesyum"},
    {"ABO kan gruplarını 1901’de keşfeden bilim insanı kimdir?", "Paul Ehrlich", "Emil von Behring", "Karl Landsteiner", "Camillo Golgi", "Karl Landsteiner"},
    {"Mozart’ın “Türk Marşı” olarak bilinen “Alla Turca” bölümü hangi türde bir eserin parçasıdır?", "Senfoni", "Opera", "Yaylı dörtlüsü", "Piyano sonatı", "Piyano sonatı"},
    {"Lermontov’un “Zamanımızın Bir Kahramanı” romanının baş kişisi kimdir?", "Peçorin", "Onegin", "Bazarov", "Rudin", "Peçorin"},
    {"1913’teki Paris prömiyerinde salonda kargaşa çıkan Stravinski balesi hangisidir?", "Ateş Kuşu", "Petruşka", "Bahar Ayini", "Pulcinella", "Bahar Ayini"},
    {"MÖ 31’de Aktion’da Antonius ile Kleopatra’yı yenen donanmayı Octavianus adına yöneten komutan kimdir?", "Maecenas", "Lepidus", "Agrippa", "Pompeius", "Agrippa"},
    {"Yıldızların enerjisini hidrojenin helyuma dönüşmesiyle açıklayan çalışmasıyla Nobel Ödülü alan fizikçi kimdir?", "Arthur Eddington", "George Gamow", "Fred Hoyle", "Hans Bethe", "Hans Bethe"},
    {"Süperiletkenliği 1911’de cıvada keşfeden Hollandalı fizikçi kimdir?", "Kamerlingh Onnes", "Pieter Zeeman", "Hendrik Lorentz", "Van der Waals", "Kamerlingh Onnes"},
    {"İlk pulsarı 1967’de Cambridge’de doktora öğrencisiyken fark eden gökbilimci kimdir?", "Margaret Burbidge", "Jocelyn Bell Burnell", "Carolyn Shoemaker", "Nancy Grace Roman", "Jocelyn Bell Burnell"},
    {"Şostakoviç’in Leningrad kuşatması sırasında bestelediği “Leningrad” senfonisi kaçıncı senfonisidir?", "Beşinci", "Dokuzuncu", "On birinci", "Yedinci", "Yedinci"},
    {"Bakterilerde kalıtsal maddenin DNA olduğunu 1944’te MacLeod ve McCarty ile gösteren bilim insanı kimdir?", "Oswald Avery", "Frederick Griffith", "Alfred Hershey", "Erwin Chargaff", "Oswald Avery"},
    {"“Kanagawa Açıklarında Büyük Dalga” adlı ünlü ahşap baskı hangi Japon sanatçının eseridir?", "Utagawa Hiroshige", "Kitagawa Utamaro", "Katsushika Hokusai", "Sesshu Toyo", "Katsushika Hokusai"},
    {"“Kel Şarkıcı” adlı absürt tiyatro oyununun yazarı kimdir?", "Samuel Beckett", "Jean Genet", "Harold Pinter", "Eugene Ionesco", "Eugene Ionesco"},
    {"Sidney Opera Binası’nı tasarlayan Danimarkalı mimar kimdir?", "Jorn Utzon", "Arne Jacobsen", "Bjarke Ingels", "Alvar Aalto", "Jorn Utzon"},
    {"1954’te bir mil koşusunu 4 dakikanın altında tamamlayan ilk atlet kimdir?", "Paavo Nurmi", "Emil Zatopek", "Jesse Owens", "Roger Bannister", "Roger Bannister"},
    {"Thomas Mann’ın “Büyülü Dağ” romanının olayları büyük ölçüde nerede geçer?", "Bir manastırda", "Bir sanatoryumda", "Bir transatlantikte", "Bir hapishanede", "Bir sanatoryumda"},
    {"“Bir Sergiden Tablolar” adlı piyano süitinin bestecisi kimdir?", "Modest Mussorgski", "Aleksandr Skryabin", "Sergey Rahmaninov", "Mihail Glinka", "Modest Mussorgski"},
    {"1815’te Waterloo’da Wellington’ın yardımına yetişen Prusya ordusunun başkomutanı kimdir?", "Gneisenau", "Scharnhorst", "Blücher", "Yorck", "Blücher"},
};
// clang-format on

}  // namespace

// Titles and quotations inside the strings use curly quotation marks and apostrophes. These are
// ordinary characters to the compiler, whereas a straight double quote would end the literal
// unless escaped, so a new row should follow the same style or escape it. The letters outside
// ASCII take more than one byte each in UTF-8, which makes the size() of a view a count of bytes:
// "Peçorin" has 7 letters and 8 bytes. Code that cuts or measures this text has to allow for that.
std::span<const QuestionRecord> level_11_records() {
  // No row is copied here. The result points at the first of 27 rows, and its indexes 0 to 26
  // follow the order in which the rows are written, so index 8 is the lattice question. Inserting
  // a row in the middle moves all later ones up by one; appending leaves the existing indexes as
  // they are. Any code that holds on to an index depends on that order, while code that walks the
  // span does not.
  return kRecords;
}
