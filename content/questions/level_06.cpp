/*
 * Defines thirty-five Turkish trivia questions with four choices each and makes them readable from
 * outside through a single function. The array itself has internal linkage, which lets sibling
 * sources use the same array name for their own tables without a clash at link time. The function,
 * by contrast, has external linkage and so needs a name of its own. Rows are plain constants, with
 * no loading step, no parsing and no failure path between the table and the caller.
 */
#include "content/question_records.h"

namespace {

// clang-format off
constexpr QuestionRecord kRecords[] = {
    {"İlk FIFA Dünya Kupası hangi yıl düzenlendi?", "1924", "1930", "1934", "1950", "1930"},
    {"Fatih Sultan Mehmet, 1473’teki Otlukbeli Savaşı’nda hangi devleti yendi?", "Karakoyunlular", "Akkoyunlular", "Safeviler", "Memlükler", "Akkoyunlular"},
    {"Hentbolda bir takım sahada kaleciyle birlikte kaç oyuncuyla yer alır?", "6", "7", "8", "9", "7"},
    {"Jüpiter’deki Büyük Kırmızı Leke nedir?", "Dev bir fırtına", "Bir yanardağ", "Bir çarpma krateri", "Donmuş bir deniz", "Dev bir fırtına"},
    {"Bir ahtapotun kaç kalbi vardır?", "1", "2", "3", "4", "3"},
    {"Hollanda’nın dünyaca ünlü peyniri hangisidir?", "Cheddar", "Camembert", "Parmesan", "Gouda", "Gouda"},
    {"Kanada’nın başkenti neresidir?", "Toronto", "Montreal", "Ottawa", "Vancouver", "Ottawa"},
    {"Orta oyununda Pişekar’ın karşısındaki başlıca komik karakter kimdir?", "Hacivat", "Kavuklu", "Keloğlan", "Nasreddin Hoca", "Kavuklu"},
    {"Amerikan Bağımsızlık Bildirgesi hangi yıl ilan edildi?", "1756", "1789", "1776", "1812", "1776"},
    {"1972 yapımı “Baba” filminde Vito Corleone’yi hangi oyuncu canlandırdı?", "Marlon Brando", "Al Pacino", "Jack Nicholson", "James Caan", "Marlon Brando"},
    {"Kimyasal simgesi Sn olan element hangisidir?", "Kurşun", "Çinko", "Antimon", "Kalay", "Kalay"},
    {"Baykuşlar başlarını yaklaşık kaç derece çevirebilir?", "90", "180", "270", "360", "270"},
    {"İspanyol mutfağının “paella” yemeği aslen hangi bölgenin yemeğidir?", "Valensiya", "Endülüs", "Katalonya", "Galiçya", "Valensiya"},
    {"Bal arıları balı çiçeklerden topladıkları hangi maddeden üretir?", "Polen", "Reçine", "Propolis", "Nektar", "Nektar"},
    {"Osmanlı donanmasının 1770’te bir Rus filosunca yakıldığı baskın hangi limanda yaşandı?", "Sinop", "Navarin", "Çeşme", "Preveze", "Çeşme"},
    {"Gülhane Hatt-ı Şerifi olarak da bilinen Tanzimat Fermanı hangi yıl ilan edildi?", "1856", "1876", "1908", "1839", "1839"},
    {"“Rüzgar Gibi Geçti” filminin hikayesi hangi savaş döneminde geçer?", "Birinci Dünya Savaşı", "Kırım Savaşı", "Amerikan İç Savaşı", "Kore Savaşı", "Amerikan İç Savaşı"},
    {"Diz üstüne yatırılıp parmaklara takılan yüksüklerdeki mızraplarla çalınan telli çalgı hangisidir?", "Kanun", "Ud", "Kemençe", "Tambur", "Kanun"},
    {"Develer hörgüçlerinde ağırlıklı olarak ne depolar?", "Su", "Yağ", "Kan", "Tuz", "Yağ"},
    {"Ahmet Celal’in bir Anadolu köyündeki yabancılığını anlatan “Yaban” romanının yazarı kimdir?", "Reşat Nuri", "Yakup Kadri", "Halide Edib", "Refik Halit", "Yakup Kadri"},
    {"“Saatleri Ayarlama Enstitüsü” romanının yazarı kimdir?", "Yakup Kadri Karaosmanoğlu", "Halit Ziya Uşaklıgil", "Peyami Safa", "Ahmet Hamdi Tanpınar", "Ahmet Hamdi Tanpınar"},
    {"Neil Armstrong’dan sonra Ay’a ayak basan ikinci insan kimdir?", "Michael Collins", "Alan Shepard", "John Glenn", "Buzz Aldrin", "Buzz Aldrin"},
    {"Afrika’yı dolaşarak Avrupa’dan Hindistan’a deniz yoluyla ilk ulaşan denizci kimdir?", "Bartolomeu Dias", "Macellan", "Amerigo Vespucci", "Vasco da Gama", "Vasco da Gama"},
    {"Yaklaşan ambulansın sirenini daha tiz, uzaklaşanınkini daha pes duymamız hangi olayla açıklanır?", "Doppler etkisi", "Tyndall etkisi", "Compton etkisi", "Zeeman etkisi", "Doppler etkisi"},
    {"“Carmen” operasının bestecisi kimdir?", "Verdi", "Puccini", "Bizet", "Rossini", "Bizet"},
    {"“Yüzyıllık Yalnızlık” romanının yazarı kimdir?", "Jorge Amado", "Mario Vargas Llosa", "Julio Cortazar", "Garcia Marquez", "Garcia Marquez"},
    {"Kahramanmaraş dondurmasına uzayan kıvamını veren, orkide yumrularından elde edilen toz hangisidir?", "Salep", "Kakule", "Tarçın", "Mahlep", "Salep"},
    {"Bilinen en eski yazılı barış antlaşması sayılan Kadeş Antlaşması, Hititler ile hangi devlet arasında yapılmıştır?", "Mısır", "Asur", "Babil", "Frigya", "Mısır"},
    {"Türkiye’nin en uzun kıyı şeridine sahip ili hangisidir?", "Antalya", "İzmir", "Muğla", "Balıkesir", "Muğla"},
    {"Türkiye, 2008 Avrupa Futbol Şampiyonası’nda yarı finalde hangi takıma elendi?", "İspanya", "Hırvatistan", "Almanya", "Rusya", "Almanya"},
    {"George Orwell’in “1984” romanının baş kahramanı kimdir?", "Bernard Marx", "Guy Montag", "Alex DeLarge", "Winston Smith", "Winston Smith"},
    {"Bağlama ailesinin en küçük boyutlu sazına ne ad verilir?", "Divan sazı", "Cura", "Bozuk", "Tambura", "Cura"},
    {"Eskrimde kullanılan üç silah türü flöre, epe ve hangisidir?", "Hançer", "Kılıç", "Pala", "Kama", "Kılıç"},
    {"Yeşilçam adını İstanbul’un hangi semtindeki bir sokaktan alır?", "Beyoğlu", "Kadıköy", "Beşiktaş", "Fatih", "Beyoğlu"},
    {"Urartuların başkenti Tuşpa’nın kalıntıları bugün hangi ilimizdedir?", "Erzurum", "Ağrı", "Bitlis", "Van", "Van"},
};
// clang-format on

}  // namespace

// Gives access without exposing the array's name or its exact type. Callers see a span with a
// run-time length, so the table can grow or shrink without changing this signature. They should
// take the length from the span and not write thirty-five into their own code, because an edit to
// the table would silently make such a number stale. Inserting a row in the middle also shifts the
// index of the rows after it, which matters to anything that remembers a question by its position.
std::span<const QuestionRecord> level_06_records() {
  // The conversion takes the element count from the array type, here thirty-five, so the last row
  // is at index 34. Answers make sense only inside their own row. "Yakup Kadri" is the right
  // answer to one question, while the row after it offers the longer "Yakup Kadri Karaosmanoğlu"
  // as a wrong choice. Comparing a choice with the whole answer string of the same row keeps such
  // cases apart.
  return kRecords;
}
