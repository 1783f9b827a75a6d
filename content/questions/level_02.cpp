/*
 * Holds the second level's questions in the same form, a constant array behind one accessor. The
 * array shares its name with the first level's, which works because the unnamed namespace keeps
 * each private to its source file; only the accessor is visible outside. Answers have to be
 * compared as whole strings: the clock question offers “1”, “12”, “24” and “2” with the answer
 * “2”, which is D, while a search for the text inside the options would already stop at “12”.
 * Three dots in a question stand for the blank that the options fill.
 */
#include "content/question_records.h"

namespace {

// clang-format off
constexpr QuestionRecord kRecords[] = {
    {"“Ak akçe ... gün içindir” atasözünde boşluğa hangi renk gelir?", "Mavi", "Yeşil", "Kara", "Sarı", "Kara"},
    {"Her şeyi bildiğini sanana hatırlatılan “Bin bilsen de bir bilene ...” atasözünde boşluğa ne gelir?", "anlat", "yazdır", "danış", "öğret", "danış"},
    {"Bir haberi heyecan ve sabırsızlıkla bekleyen kişi için hangi sayıyla “... doğurmak” denir?", "Yedi", "Dokuz", "Üç", "On", "Dokuz"},
    {"Bir işi yapmamak için türlü türlü bahane uyduran kişi için söylenen “... dereden su getirmek” deyiminde boşluğa hangi sayı gelir?", "Kırk", "Yüz", "Beş", "Otuz", "Kırk"},
    {"“Yaklaşık, aşağı yukarı” anlamında kullanılan “... aşağı beş yukarı” sözünde boşluğa hangi sayı gelir?", "İki", "Üç", "Dört", "Bir", "Üç"},
    {"Yazdığı şiiri eleştiren arkadaşına kırılan gence büyükleri “Dost ... söyler” der. Boşluğa ne gelir?", "Acı", "Tatlı", "Yalan", "Masal", "Acı"},
    {"Tek bir güzel olaya bakıp hemen sevinmemek gerektiğini anlatan “Bir çiçekle ... olmaz” atasözünde boşluğa hangi sözcük gelir?", "Kış", "Güz", "Bahar", "Bayram", "Bahar"},
    {"Çocuklara iyi alışkanlıkların küçük yaşta kazandırılması gerektiğini anlatan atasözü hangisidir?", "Acele işe şeytan karışır", "Ağaç yaşken eğilir", "Dost kara günde belli olur", "Her işte bir hayır vardır", "Ağaç yaşken eğilir"},
    {"“Parayı veren ... çalar” atasözünde boşluğa hangi çalgı gelir?", "Davulu", "Zurnayı", "Düdüğü", "Sazı", "Düdüğü"},
    {"Komşuların her zaman birbirine ihtiyacı olduğunu anlatan “Komşu komşunun ... muhtaçtır” atasözünde boşluğa ne gelir?", "Tuzuna", "Ekmeğine", "Külüne", "Suyuna", "Külüne"},
    {"Ev bakan torununa dedesinin verdiği “Ev alma, ... al” öğüdünde boşluğa ne gelir?", "Komşu", "Bahçe", "Arsa", "Eşya", "Komşu"},
    {"Zamanın para kadar değerli olduğunu anlatan “Vakit ...” sözü nasıl tamamlanır?", "Altındır", "Gümüştür", "Nakittir", "Ömürdür", "Nakittir"},
    {"Parası varken savurgan davranan birine söylenen “Güvenme varlığa, düşersin ...” sözünde boşluğa ne gelir?", "darlığa", "yokluğa", "borca", "zarara", "darlığa"},
    {"Bir teklife olumlu baktığını belli eden kişi için hangi renkle “... ışık yakmak” denir?", "Kırmızı", "Mor", "Yeşil", "Turuncu", "Yeşil"},
    {"Küçük bir dertten kaçarken daha büyüğüne yakalanan kişi için söylenen “yağmurdan kaçarken ... tutulmak” deyiminde boşluğa ne gelir?", "Fırtınaya", "Sağanağa", "Doluya", "Rüzgara", "Doluya"},
    {"Asansörde komşusuyla önemsiz gündelik konulardan söz eden kişi için hangi deyim kullanılır?", "Suya sabuna dokunmamak", "Havadan sudan konuşmak", "Ateşle oynamak", "Ağzındaki baklayı çıkarmak", "Havadan sudan konuşmak"},
    {"Mahallede dolaşan bir söylentinin mutlaka bir aslı olduğunu anlatan atasözü hangisidir?", "Ateş olmayan yerden duman çıkmaz", "Gülü seven dikenine katlanır", "Üzüm üzüme baka baka kararır", "Sabır acıdır, meyvesi tatlıdır", "Ateş olmayan yerden duman çıkmaz"},
    {"“... kapıdan baktırır, kazma kürek yaktırır” atasözü hangi ayın soğuğunu anlatır?", "Mayıs", "Ağustos", "Ekim", "Mart", "Mart"},
    {"Halk takviminde kış sonunda havanın ısınmaya başladığını haber veren ve havaya, suya, toprağa “düştü” denen şey nedir?", "Zemheri", "Ayaz", "Poyraz", "Cemre", "Cemre"},
    {"Büyük bir kazanç beklenen yerden küçük bir harcamanın esirgenmemesini anlatan “Kaz gelecek yerden ... esirgenmez” atasözünde boşluğa ne gelir?", "horoz", "tavuk", "yumurta", "ördek", "tavuk"},
    {"Kanı süzerek idrar oluşturan organımız hangisidir?", "Böbrek", "Dalak", "Kalp", "Akciğer", "Böbrek"},
    {"Daha fazlasını isterken elindekini de kaybeden kişi için “Dimyat’a pirince giderken evdeki ... olmak” denir. Boşluğa ne gelir?", "ekmekten", "unundan", "yağdan", "bulgurdan", "bulgurdan"},
    {"Çok ucuza aldığı ayakkabısı bir haftada dağılan kişiye hangi atasözü söylenir?", "Geç olsun da güç olmasın", "Ucuz etin yahnisi yavan olur", "Bugünün işini yarına bırakma", "Sabreden derviş muradına ermiş", "Ucuz etin yahnisi yavan olur"},
    {"Kuyrukta sırasını beklemeden öne geçmek isteyene söylenen “Para ile değil, ... ile” sözünde boşluğa ne gelir?", "Hız", "Torpil", "Güç", "Sıra", "Sıra"},
    {"Hesap gelince elini cebine bir türlü atmayan cimri biri için şakayla cebinde ne olduğu söylenir?", "Kedi", "Çiçek", "Akrep", "Kelebek", "Akrep"},
    {"Borcunu hiç eksik bırakmadan ödeyen biri için söylenen “borcunu ... kuruşuna ödedi” sözünde boşluğa ne gelir?", "Lirası", "Kuruşu", "Bozukluğu", "Kağıdı", "Kuruşu"},
    {"Gece yarısından ertesi gece yarısına kadar saatin akrebi kaç tam tur atar?", "1", "12", "24", "2", "2"},
    {"Komşudan yemekle gelen tabak, geleneğe göre sahibine nasıl geri verilir?", "Boş ve yıkanmadan", "İçi doldurularak", "Ters çevrilerek", "Kağıda sarılarak", "İçi doldurularak"},
    {"Çok zor ve uzun süren bir işi sabırla yapmak anlamındaki “... kuyu kazmak” deyiminde boşluğa hangi nesne gelir?", "Kaşıkla", "İğneyle", "Çatalla", "Makasla", "İğneyle"},
    {"Trafikte şeritten şeride hızla geçerek tehlikeli sürüş yapan sürücü için ne denir?", "Park ediyor", "Sinyal veriyor", "Frene basıyor", "Makas atıyor", "Makas atıyor"},
    {"Beklenmedik bir iltifata şaşıranların söylediği “Bayram değil seyran değil, ... beni niye öptü?” sözünde boşluğa kim gelir?", "Dayım", "Amcam", "Komşum", "Eniştem", "Eniştem"},
    {"Gereksiz konuşmak yerine susmanın değerini anlatan “Söz gümüşse ... altındır” sözünde boşluğa ne gelir?", "sükut", "bilgi", "emek", "dostluk", "sükut"},
    {"Çok utanan biri hangi sayıyla “yerin ... kat dibine geçtim” der?", "İki", "On", "Yedi", "Dört", "Yedi"},
    {"Hiçbir değeri olmayan bir eşya için hangi sayıyla “... para etmez” denir?", "Dokuz", "Yirmi", "Beş", "Bin", "Beş"},
    {"Aynı anda pek çok işle uğraşan kişi için söylenen “bin tarakta ... olmak” deyiminde boşluğa ne gelir?", "Bezi", "İpi", "Saçı", "Teli", "Bezi"},
    {"Kötülük yapanın sonunda daha büyük bir kötülükle karşılaşacağını anlatan “Rüzgar eken ... biçer” atasözünde boşluğa ne gelir?", "Yağmur", "Dolu", "Fırtına", "Şimşek", "Fırtına"},
    {"Yeni telefonunu herkese gösterip böbürlenen arkadaş için hangi deyim kullanılır?", "Hava atıyor", "Hava alıyor", "Havaya giriyor", "Havayı bozuyor", "Hava atıyor"},
    {"Mahalle bakkalından parası sonra ödenmek üzere deftere yazdırılarak yapılan alışverişe ne denir?", "Veresiye", "Peşin", "Taksit", "Kampanya", "Veresiye"},
    {"Kişiyi sözleriyle değil yaptıklarıyla değerlendirmeyi öğütleyen “Ayinesi iştir kişinin, ... bakılmaz” sözünde boşluğa ne gelir?", "yüze", "lafa", "yaşa", "mala", "lafa"},
    {"Kimsenin kalbini kırmamak için söylenen zararsız küçük yalana hangi renkle ad verilir?", "Kara", "Beyaz", "Mor", "Yeşil", "Beyaz"},
    {"Adı sanı bilinmeyen, kimsenin tanımadığı biri için şakayla söylenen “... çizmeli Mehmet Ağa” sözünde boşluğa hangi renk gelir?", "Sarı", "Kırmızı", "Yeşil", "Mavi", "Sarı"},
    {"Zaten birikmiş olan öfkeyi sonunda patlatan küçük olaya ne denir?", "Dereyi görmeden paça sıvamak", "Yorgan gitti, kavga bitti", "Kervan yolda düzülür", "Bardağı taşıran son damla", "Bardağı taşıran son damla"},
    {"Herkesin bir işi kendi bildiği gibi yaptığını anlatan “Her yiğidin bir ... yiyişi vardır” sözünde boşluğa hangi yiyecek gelir?", "yoğurt", "pilav", "ekmek", "çorba", "yoğurt"},
    {"Güneş doğmadan, çok erken bir saatte kalkan kişi için söylenen “sabahın ... kalktı” sözünde boşluğa ne gelir?", "Köründe", "Ucunda", "Dibinde", "Tepesinde", "Köründe"},
};
// clang-format on

}  // namespace

// Gives the 44 records in the order they are written, so moving a row changes the index under
// which a caller finds it. The compiler checks little of a row's content: with one option left
// out, the later strings move up a place, the answer lands in d and cevap becomes an empty view. A
// comma lost between two strings has the same effect, since neighbouring literals join into one:
// “Kırk” and “Yüz” would become the single option “KırkYüz”. After an edit, count six strings in
// the row and compare the last with the four before it.
std::span<const QuestionRecord> level_02_records() {
  return kRecords;
}
