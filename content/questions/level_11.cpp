#include "content/question_records.h"

namespace {

// clang-format off
constexpr QuestionRecord kRecords[] = {
    {"Bizans İmparatoru II. Basileios’a “Bulgar Kıran” lakabını kazandıran 1014 tarihli savaş hangisidir?", "Kleidion", "Akheloos", "Versinikia", "Pliska", "Kleidion"},
    {"“Moby Dick” romanında Kaptan Ahab’ın komuta ettiği geminin adı nedir?", "Nautilus", "Hispaniola", "Bounty", "Pequod", "Pequod"},
    {"1894’te Lord Rayleigh ile birlikte argon gazını keşfeden İskoç kimyager kimdir?", "William Ramsay", "Humphry Davy", "William Crookes", "Henry Cavendish", "William Ramsay"},
    {"Sefe değişen yıldızlarında dönem ile parlaklık arasındaki ilişkiyi bulan Amerikalı gökbilimci kimdir?", "Annie Jump Cannon", "Henrietta Leavitt", "Cecilia Payne", "Williamina Fleming", "Henrietta Leavitt"},
    {"Everest’e ilk kez 1953’te çıkılan İngiliz keşif ekibinin lideri kimdir?", "John Hunt", "Eric Shipton", "George Mallory", "Chris Bonington", "John Hunt"},
    {"“Moldau” ya da “Vltava” adlı senfonik şiiriyle tanınan Çek besteci kimdir?", "Antonin Dvorak", "Bedrich Smetana", "Leos Janacek", "Bohuslav Martinu", "Bedrich Smetana"},
    {"Hidrojenin görünür ışıktaki spektrum çizgileri dizisi hangi bilim insanının adıyla anılır?", "Lyman", "Paschen", "Balmer", "Brackett", "Balmer"},
    {"Ninova’daki büyük kil tablet kütüphanesiyle bilinen Asur kralı kimdir?", "II. Sargon", "Sanherib", "Esarhaddon", "Asurbanipal", "Asurbanipal"},
    {"Chicago’da 1885’te bitirilen ve ilk gökdelen sayılan Home Insurance Building’in mimarı kimdir?", "Jenney", "Sullivan", "Burnham", "Holabird", "Jenney"},
    {"1937’de molibdenin döteronlarla bombardımanından elde edilen, yapay yolla üretilen ilk element hangisidir?", "Prometyum", "Teknesyum", "Astatin", "Neptünyum", "Teknesyum"},
    {"Monteverdi’nin 1607’de Mantova’da ilk kez sahnelenen operası hangisidir?", "Dafne", "Euridice", "Orfeo", "Poppea", "Orfeo"},
    {"Mozart’ın “Türk Marşı” olarak bilinen “Alla Turca” bölümü hangi türde bir eserin parçasıdır?", "Senfoni", "Opera", "Yaylı dörtlüsü", "Piyano sonatı", "Piyano sonatı"},
    {"Lermontov’un “Zamanımızın Bir Kahramanı” romanının baş kişisi kimdir?", "Peçorin", "Onegin", "Bazarov", "Rudin", "Peçorin"},
    {"1913’teki Paris prömiyerinde salonda kargaşa çıkan Stravinski balesi hangisidir?", "Ateş Kuşu", "Petruşka", "Bahar Ayini", "Pulcinella", "Bahar Ayini"},
    {"MÖ 31’de Aktion’da Antonius ile Kleopatra’yı yenen donanmayı Octavianus adına yöneten komutan kimdir?", "Maecenas", "Lepidus", "Agrippa", "Pompeius", "Agrippa"},
    {"Yıldızların enerjisini hidrojenin helyuma dönüşmesiyle açıklayan çalışmasıyla Nobel Ödülü alan fizikçi kimdir?", "Arthur Eddington", "George Gamow", "Fred Hoyle", "Hans Bethe", "Hans Bethe"},
    {"Süperiletkenliği 1911’de cıvada keşfeden Hollandalı fizikçi kimdir?", "Kamerlingh Onnes", "Pieter Zeeman", "Hendrik Lorentz", "Van der Waals", "Kamerlingh Onnes"},
    {"Elementlerin X ışını frekanslarıyla atom numaraları arasındaki ilişkiyi 1913’te bulan İngiliz fizikçi kimdir?", "Charles Barkla", "Henry Moseley", "William Bragg", "Frederick Soddy", "Henry Moseley"},
    {"Şostakoviç’in Leningrad kuşatması sırasında bestelediği “Leningrad” senfonisi kaçıncı senfonisidir?", "Beşinci", "Dokuzuncu", "On birinci", "Yedinci", "Yedinci"},
    {"Bakterilerde kalıtsal maddenin DNA olduğunu 1944’te MacLeod ve McCarty ile gösteren bilim insanı kimdir?", "Oswald Avery", "Frederick Griffith", "Alfred Hershey", "Erwin Chargaff", "Oswald Avery"},
    {"Güneş tayfındaki koyu soğurma çizgileri hangi Alman fizikçinin adıyla anılır?", "Kirchhoff", "Bunsen", "Fraunhofer", "Helmholtz", "Fraunhofer"},
    {"“Kel Şarkıcı” adlı absürt tiyatro oyununun yazarı kimdir?", "Samuel Beckett", "Jean Genet", "Harold Pinter", "Eugene Ionesco", "Eugene Ionesco"},
    {"Sidney Opera Binası’nı tasarlayan Danimarkalı mimar kimdir?", "Jorn Utzon", "Arne Jacobsen", "Bjarke Ingels", "Alvar Aalto", "Jorn Utzon"},
    {"1954’te bir mil koşusunu 4 dakikanın altında tamamlayan ilk atlet kimdir?", "Paavo Nurmi", "Emil Zatopek", "Jesse Owens", "Roger Bannister", "Roger Bannister"},
    {"Thomas Mann’ın “Büyülü Dağ” romanının olayları büyük ölçüde nerede geçer?", "Bir manastırda", "Bir sanatoryumda", "Bir transatlantikte", "Bir hapishanede", "Bir sanatoryumda"},
    {"“Bir Sergiden Tablolar” adlı piyano süitinin bestecisi kimdir?", "Modest Mussorgski", "Aleksandr Skryabin", "Sergey Rahmaninov", "Mihail Glinka", "Modest Mussorgski"},
    {"1815’te Waterloo’da Wellington’ın yardımına yetişen Prusya ordusunun başkomutanı kimdir?", "Gneisenau", "Scharnhorst", "Blücher", "Yorck", "Blücher"},
};
// clang-format on

}  // namespace

std::span<const QuestionRecord> level_11_records() {
  return kRecords;
}
