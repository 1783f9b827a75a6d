/*
 * Holds forty Turkish general-knowledge questions as data fixed at compile time and gives callers
 * a read-only view of them. A row has six strings in a fixed order: the question, four options,
 * then the correct answer written out again as text. The table sits in an unnamed namespace, so
 * its name stays private to this source file and the accessor is the way in. Nothing here changes
 * at run time and no setup call is needed, so the accessor can be called at any moment and any
 * number of times.
 */
#include "content/question_records.h"

namespace {

// clang-format off
constexpr QuestionRecord kRecords[] = {
    {"“Hünkarbeğendi” yemeğinde et hangi pürenin üzerinde servis edilir?", "Patlıcan püresi", "Patates püresi", "Nohut püresi", "Kabak püresi", "Patlıcan püresi"},
    {"En kalabalık ikinci ilimiz hangisidir?", "Ankara", "İzmir", "Bursa", "Antalya", "Ankara"},
    {"Yaz Olimpiyat Oyunları kaç yılda bir düzenlenir?", "2", "4", "5", "3", "4"},
    {"Yeşilçam’da “Sultan” lakabıyla anılan oyuncu kimdir?", "Hülya Koçyiğit", "Türkan Şoray", "Fatma Girik", "Filiz Akın", "Türkan Şoray"},
    {"Annemizin yufka açarken kullandığı uzun ve ince tahta çubuğa ne ad verilir?", "Oklava", "Kepçe", "Kevgir", "Spatula", "Oklava"},
    {"Denizde büyüyüp yumurtlamak için doğduğu nehre geri dönen balık hangisidir?", "Ton balığı", "Uskumru", "Somon", "Levrek", "Somon"},
    {"Hangisi bir baklagil değildir?", "Bulgur", "Nohut", "Mercimek", "Fasulye", "Bulgur"},
    {"Dişlerimizi dıştan kaplayan, vücudumuzun en sert dokusuna ne ad verilir?", "Mine", "Kök", "Sinir", "Diş eti", "Mine"},
    {"Türkçede a, e, ı, i gibi kaç ünlü harf vardır?", "5", "6", "10", "8", "8"},
    {"İnsan vücudundaki en büyük iç organ hangisidir?", "Kalp", "Karaciğer", "Mide", "Pankreas", "Karaciğer"},
    {"Dünyanın en büyük okyanusu hangisidir?", "Pasifik Okyanusu", "Atlas Okyanusu", "Hint Okyanusu", "Arktik Okyanusu", "Pasifik Okyanusu"},
    {"Bir haftada toplam kaç saat vardır?", "144", "156", "172", "168", "168"},
    {"Elinde mendil ve sopayla, tek başına hikaye anlatan geleneksel sanatçıya ne ad verilir?", "Ozan", "Hokkabaz", "Meddah", "Cambaz", "Meddah"},
    {"Maraton koşusunun resmi mesafesi yaklaşık kaç kilometredir?", "21", "30", "50", "42", "42"},
    {"Peri bacaları ve balon turlarıyla ünlü bölgemiz hangisidir?", "Kapadokya", "Pamukkale", "Çukurova", "Trakya", "Kapadokya"},
    {"Atatürk hangi şehirde doğdu?", "Manastır", "Üsküp", "Selanik", "Sofya", "Selanik"},
    {"Kuzey Yarımküre’de gündüzün en kısa olduğu, 21 Aralık’a denk gelen güne ne ad verilir?", "Kış gündönümü", "İlkbahar ekinoksu", "Yaz gündönümü", "Sonbahar ekinoksu", "Kış gündönümü"},
    {"Coğrafya derslerinde Türkiye kaç coğrafi bölgeye ayrılarak anlatılır?", "5", "6", "7", "9", "7"},
    {"İlk modern Olimpiyat Oyunları 1896 yılında hangi şehirde düzenlendi?", "Paris", "Londra", "Atina", "Roma", "Atina"},
    {"Hangisi Karadeniz’e kıyısı olan bir ülke değildir?", "Yunanistan", "Bulgaristan", "Romanya", "Gürcistan", "Yunanistan"},
    {"Hangisi Türkiye’nin sınır komşularından biri değildir?", "Lübnan", "Gürcistan", "İran", "Bulgaristan", "Lübnan"},
    {"12’nin 3 katının yarısı kaçtır?", "16", "24", "18", "36", "18"},
    {"Saat 14.00 ile 17.30 arasında kaç dakika vardır?", "180", "200", "210", "230", "210"},
    {"“Kaplumbağa Terbiyecisi” tablosu hangi ressamımıza aittir?", "Osman Hamdi Bey", "Şeker Ahmed Paşa", "İbrahim Çallı", "Hoca Ali Rıza", "Osman Hamdi Bey"},
    {"Hangisi yavruyken suda yaşayıp büyüyünce karaya da çıkan, iki yaşamlı bir hayvandır?", "Kurbağa", "Kertenkele", "Yılan", "Kaplumbağa", "Kurbağa"},
    {"Güneş Sistemi’nde Güneş’in çevresinde dolanan kaç gezegen vardır?", "7", "9", "8", "10", "8"},
    {"Elementlerin periyodik tablosunu 1869’da yayımlayan Rus kimyager kimdir?", "Lomonosov", "Butlerov", "Mendeleyev", "Pavlov", "Mendeleyev"},
    {"Kırmızımsı rengi nedeniyle “Kızıl Gezegen” diye anılan gezegen hangisidir?", "Mars", "Venüs", "Merkür", "Neptün", "Mars"},
    {"Çevresini saran büyük ve parlak halkalarıyla tanınan gezegen hangisidir?", "Mars", "Satürn", "Venüs", "Merkür", "Satürn"},
    {"Ay, Dünya’nın çevresindeki bir turunu yaklaşık ne kadar sürede tamamlar?", "Bir haftada", "Bir ayda", "Bir yılda", "Bir günde", "Bir ayda"},
    {"Dünya’nın en soğuk kıtası hangisidir?", "Asya", "Avrupa", "Antarktika", "Kuzey Amerika", "Antarktika"},
    {"Hangisi bir süt ürünü değildir?", "Peynir", "Yoğurt", "Tahin", "Kefir", "Tahin"},
    {"Pinokyo’yu tahtadan oyarak yapan yaşlı marangozun adı nedir?", "Collodi", "Geppetto", "Gulliver", "Robinson", "Geppetto"},
    {"Avrupa ile Afrika’yı birbirinden ayıran boğaz hangisidir?", "Cebelitarık Boğazı", "Hürmüz Boğazı", "Bering Boğazı", "Malakka Boğazı", "Cebelitarık Boğazı"},
    {"Karagöz ile Hacivat hangi tür bir gösterinin kahramanlarıdır?", "Kukla", "Pandomim", "Orta oyunu", "Gölge oyunu", "Gölge oyunu"},
    {"Hangisi uçamayan bir kuş değildir?", "Devekuşu", "Kivi", "Emu", "Albatros", "Albatros"},
    {"Türkiye’nin en büyük adası hangisidir?", "Bozcaada", "Gökçeada", "Marmara Adası", "Büyükada", "Gökçeada"},
    {"Küçücük bir meseleyi büyütüp ortalığı ayağa kaldıran kişi için hangi deyim söylenir?", "Devede kulak olmak", "Deveye hendek atlatmak", "Pireyi deve yapmak", "Dört ayak üstüne düşmek", "Pireyi deve yapmak"},
    {"Deyime göre sevinçten yerinde duramayan birinin etekleri ne çalar?", "Zil", "Davul", "Zurna", "Kapı", "Zil"},
    {"Deyimdeki gibi “dut yemiş bülbüle dönen” biri ne yapar?", "Susar", "Öter", "Güler", "Acıkır", "Susar"},
};
// clang-format on

}  // namespace

// Hands out a view of the static table instead of building a list, so a call copies no records and
// allocates nothing. The table lives for the whole program, which means a caller may keep the span
// without worrying about lifetime; a table local to this function would leave that span dangling.
// Because the element type is const, callers can't edit or reorder the rows through the span, and
// a different order has to be made on a copy or on a separate list of indices.
std::span<const QuestionRecord> level_03_records() {
  // The array converts implicitly to a span that carries its address and its length. That length
  // comes from the number of rows in the initializer, so adding or removing a row needs no
  // separate count to be updated. With forty rows the valid indices run from 0 to 39, and the
  // span's subscript operator is not required to check them. Where a question is arithmetic, the
  // stored answer must agree with it: 14.00 to 17.30 is 3 x 60 + 30 = 210 minutes, the third
  // option of that row.
  return kRecords;
}
