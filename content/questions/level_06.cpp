#include "content/question_records.h"

namespace {

// clang-format off
constexpr QuestionRecord kRecords[] = {
    {"İlk FIFA Dünya Kupası hangi yıl düzenlendi?", "1924", "1930", "1934", "1950", "1930"},
    {"Yeşilçam’da “Sultan” lakabıyla anılan oyuncu kimdir?", "Hülya Koçyiğit", "Türkan Şoray", "Fatma Girik", "Filiz Akın", "Türkan Şoray"},
    {"“Dört Mevsim” adlı ünlü keman konçertoları hangi besteciye aittir?", "Bach", "Vivaldi", "Handel", "Haydn", "Vivaldi"},
    {"Tarihi Kırkpınar Yağlı Güreşleri hangi ilimizde düzenlenir?", "Edirne", "Kırklareli", "Tekirdağ", "Balıkesir", "Edirne"},
    {"Bir ahtapotun kaç kalbi vardır?", "1", "2", "3", "4", "3"},
    {"Hollanda’nın dünyaca ünlü peyniri hangisidir?", "Cheddar", "Camembert", "Parmesan", "Gouda", "Gouda"},
    {"Kanada'nın başkenti neresidir?", "Toronto", "Montreal", "Ottawa", "Vancouver", "Ottawa"},
    {"Orta oyununda Pişekar’ın karşısındaki başlıca komik karakter kimdir?", "Hacivat", "Kavuklu", "Keloğlan", "Nasreddin Hoca", "Kavuklu"},
    {"İlk modern Olimpiyat Oyunları 1896 yılında hangi şehirde düzenlendi?", "Paris", "Londra", "Atina", "Roma", "Atina"},
    {"1972 yapımı “Baba” filminde Vito Corleone’yi hangi oyuncu canlandırdı?", "Marlon Brando", "Al Pacino", "Jack Nicholson", "James Caan", "Marlon Brando"},
    {"“İstiklal Marşı”nın bestecisi kimdir?", "Ahmet Adnan Saygun", "Cemal Reşit Rey", "Ulvi Cemal Erkin", "Osman Zeki Üngör", "Osman Zeki Üngör"},
    {"Baykuşlar başlarını yaklaşık kaç derece çevirebilir?", "90", "180", "270", "360", "270"},
    {"“Paella” hangi ülkenin mutfağına ait bir pilav yemeğidir?", "İspanya", "İtalya", "Portekiz", "Meksika", "İspanya"},
    {"Tuna Nehri hangi denize dökülür?", "Adriyatik Denizi", "Baltık Denizi", "Ege Denizi", "Karadeniz", "Karadeniz"},
    {"Elinde mendil ve sopayla, tek başına hikaye anlatan geleneksel sanatçıya ne ad verilir?", "Ozan", "Hokkabaz", "Meddah", "Cambaz", "Meddah"},
    {"Maraton koşusunun resmi mesafesi yaklaşık kaç kilometredir?", "21", "30", "50", "42", "42"},
    {"“Rüzgar Gibi Geçti” filminin hikayesi hangi savaş döneminde geçer?", "Birinci Dünya Savaşı", "Kırım Savaşı", "Amerikan İç Savaşı", "Kore Savaşı", "Amerikan İç Savaşı"},
    {"Diz üstüne yatırılıp parmaklara takılan yüksüklerdeki mızraplarla çalınan telli çalgı hangisidir?", "Kanun", "Ud", "Kemençe", "Tambur", "Kanun"},
    {"Develer hörgüçlerinde ağırlıklı olarak ne depolar?", "Su", "Yağ", "Kan", "Tuz", "Yağ"},
    {"Yatay şişte pişirilen cağ kebabı en çok hangi ilimizle özdeşleşmiştir?", "Kars", "Erzurum", "Van", "Sivas", "Erzurum"},
    {"Ekvator çizgisi hangi kıtadan geçmez?", "Afrika", "Güney Amerika", "Asya", "Avrupa", "Avrupa"},
    {"Türk hamamının sıcaklık bölümünde, ortada bulunan ve üzerine uzanılan büyük mermer taşa ne ad verilir?", "Kurna", "Kese", "Peştamal", "Göbek taşı", "Göbek taşı"},
    {"Galatasaray, 2000 yılındaki UEFA Kupası finalinde hangi takımı yenerek kupayı kazandı?", "Leeds United", "Parma", "Real Madrid", "Arsenal", "Arsenal"},
    {"Kuzey Yarımküre’de gündüzün en kısa olduğu, 21 Aralık’a denk gelen güne ne ad verilir?", "Kış gündönümü", "İlkbahar ekinoksu", "Yaz gündönümü", "Sonbahar ekinoksu", "Kış gündönümü"},
    {"“Carmen” operasının bestecisi kimdir?", "Verdi", "Puccini", "Bizet", "Rossini", "Bizet"},
    {"Hangisi uçamayan bir kuş değildir?", "Devekuşu", "Kivi", "Emu", "Albatros", "Albatros"},
    {"Kahramanmaraş dondurmasına uzayan kıvamını veren, orkide yumrularından elde edilen toz hangisidir?", "Salep", "Kakule", "Tarçın", "Mahlep", "Salep"},
    {"Avrupa ile Afrika’yı birbirinden ayıran boğaz hangisidir?", "Cebelitarık Boğazı", "Hürmüz Boğazı", "Bering Boğazı", "Malakka Boğazı", "Cebelitarık Boğazı"},
    {"Türkiye’nin en uzun kıyı şeridine sahip ili hangisidir?", "Antalya", "İzmir", "Muğla", "Balıkesir", "Muğla"},
    {"Türkiye, 2008 Avrupa Futbol Şampiyonası’nda yarı finalde hangi takıma elendi?", "İspanya", "Hırvatistan", "Almanya", "Rusya", "Almanya"},
    {"1977 yapımı “Selvi Boylum Al Yazmalım” filminin yönetmeni kimdir?", "Ertem Eğilmez", "Halit Refiğ", "Lütfi Akad", "Atıf Yılmaz", "Atıf Yılmaz"},
    {"Bağlama ailesinin en küçük boyutlu sazına ne ad verilir?", "Divan sazı", "Cura", "Bozuk", "Tambura", "Cura"},
    {"Zürafanın uzun boynunda kaç omur bulunur?", "5", "7", "12", "18", "7"},
    {"Yeşilçam adını İstanbul’un hangi semtindeki bir sokaktan alır?", "Beyoğlu", "Kadıköy", "Beşiktaş", "Fatih", "Beyoğlu"},
    {"“Kış Uykusu” filmiyle 2014’te Cannes’da Altın Palmiye kazanan yönetmen kimdir?", "Fatih Akın", "Zeki Demirkubuz", "Semih Kaplanoğlu", "Nuri Bilge Ceylan", "Nuri Bilge Ceylan"},
};
// clang-format on

}  // namespace

std::span<const QuestionRecord> level_06_records() {
  return kRecords;
}
