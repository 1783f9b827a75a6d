/*
 * Supplies thirty-five multiple-choice questions in Turkish from a constant table, exposed through
 * one accessor that returns a view. The correct choice is not stored as an index: the last string
 * of a row repeats one of its four options character for character. Anyone who rewords or respells
 * a correct option therefore has to make the same change in the last string, since the compiler
 * does not compare the two. The table is never written to, so callers share the same rows without
 * any call order to respect.
 */
#include "content/question_records.h"

namespace {

// clang-format off
constexpr QuestionRecord kRecords[] = {
    {"Türkiye’nin yüzölçümü en büyük ili hangisidir?", "Konya", "Sivas", "Ankara", "Erzurum", "Konya"},
    {"Türkiye’nin en büyük gölü hangisidir?", "Tuz Gölü", "Beyşehir Gölü", "Van Gölü", "Eğirdir Gölü", "Van Gölü"},
    {"Doğduğu yerden denize döküldüğü yere kadar baştan sona Türkiye’de akan en uzun ırmak hangisidir?", "Fırat", "Kızılırmak", "Dicle", "Sakarya", "Kızılırmak"},
    {"“Mesnevi” adlı ünlü eserin yazarı kimdir?", "Yunus Emre", "Ahmed Yesevi", "Hacı Bayram", "Mevlana", "Mevlana"},
    {"Sarp bir kayalığın yamacına kurulmuş Sümela Manastırı hangi ilimizdedir?", "Rize", "Artvin", "Trabzon", "Giresun", "Trabzon"},
    {"Bembeyaz travertenleriyle ünlü Pamukkale hangi ilimizin sınırlarındadır?", "Muğla", "Aydın", "Denizli", "Burdur", "Denizli"},
    {"Antik Çağ’ın büyük kentlerinden Efes’in kalıntıları bugün hangi ilimizde bulunur?", "İzmir", "Muğla", "Manisa", "Antalya", "İzmir"},
    {"Yatay şişte pişirilen cağ kebabı en çok hangi ilimizle özdeşleşmiştir?", "Kars", "Erzurum", "Van", "Sivas", "Erzurum"},
    {"Güneş Sistemi’nin en büyük gezegeni hangisidir?", "Jüpiter", "Satürn", "Dünya", "Neptün", "Jüpiter"},
    {"Güneş’e en yakın yörüngede dolanan gezegen hangisidir?", "Venüs", "Mars", "Merkür", "Dünya", "Merkür"},
    {"Dünya’da mevsimlerin oluşmasının temel nedeni nedir?", "Güneş’e uzaklığın değişmesi", "Eksen eğikliği", "Ay’ın çekimi", "Okyanus akıntıları", "Eksen eğikliği"},
    {"İnsan vücudundaki en uzun kemik hangisidir?", "Kaval kemiği", "Uyluk kemiği", "Pazı kemiği", "Kaburga kemiği", "Uyluk kemiği"},
    {"Sesin hiç yayılamadığı ortam hangisidir?", "Boşluk", "Su", "Hava", "Demir", "Boşluk"},
    {"Kanda oksijeni akciğerlerden dokulara taşıyan protein hangisidir?", "İnsülin", "Keratin", "Kolajen", "Hemoglobin", "Hemoglobin"},
    {"Yetişkin bir insanın iskeletinde yaklaşık kaç kemik bulunur?", "106", "306", "206", "406", "206"},
    {"Gözümüze rengini veren, göz bebeğini çevreleyen bölüme ne ad verilir?", "Kornea", "Retina", "İris", "Kirpik", "İris"},
    {"“Kış Uykusu” filmiyle 2014’te Cannes’da Altın Palmiye kazanan yönetmen kimdir?", "Fatih Akın", "Zeki Demirkubuz", "Semih Kaplanoğlu", "Nuri Bilge Ceylan", "Nuri Bilge Ceylan"},
    {"Roma rakamlarıyla yazılan “L” kaçı gösterir?", "5", "10", "50", "100", "50"},
    {"Bir üçgenin üç iç açısının toplamı kaç derecedir?", "90", "270", "180", "360", "180"},
    {"Türkiye’nin en uzun kara sınırı hangi ülkeyledir?", "Suriye", "İran", "Irak", "Gürcistan", "Suriye"},
    {"Bir günde toplam kaç dakika vardır?", "1.200", "1.240", "1.440", "2.400", "1.440"},
    {"Ekvator çizgisi hangi kıtadan geçmez?", "Afrika", "Güney Amerika", "Asya", "Avrupa", "Avrupa"},
    {"Arıların bal peteğindeki gözler hangi geometrik şekle sahiptir?", "Üçgen", "Kare", "Altıgen", "Beşgen", "Altıgen"},
    {"Galatasaray, 2000 yılındaki UEFA Kupası finalinde hangi takımı yenerek kupayı kazandı?", "Leeds United", "Parma", "Real Madrid", "Arsenal", "Arsenal"},
    {"Evde harcanan elektrik faturada hangi birimle gösterilir?", "Metreküp", "Litre", "Kilogram", "Kilovatsaat", "Kilovatsaat"},
    {"Nasreddin Hoca’nın türbesi ve adına düzenlenen şenlikleriyle bilinen ilçe hangisidir?", "Safranbolu", "Akşehir", "Beypazarı", "Ürgüp", "Akşehir"},
    {"“Küçük Prens” kitabının yazarı kimdir?", "Saint-Exupery", "Albert Camus", "Victor Hugo", "Jack London", "Saint-Exupery"},
    {"“Seksen Günde Devrialem” romanının yazarı kimdir?", "Mark Twain", "Jules Verne", "Charles Dickens", "H. G. Wells", "Jules Verne"},
    {"Robinson Crusoe, adada kurtardığı yerliye hangi adı verir?", "Cuma", "Pazar", "Salı", "Perşembe", "Cuma"},
    {"“Eteğindeki taşları dökmek” deyimi ne anlama gelir?", "Evdeki eşyaları satmak", "Borçlarını bir anda kapatmak", "İçinde kalanları söylemek", "Bir işten el etek çekmek", "İçinde kalanları söylemek"},
    {"“Kılı kırk yaran” biri nasıl bir insandır?", "Berberlik yapan", "Çok aceleci", "Aşırı titiz", "Çok unutkan", "Aşırı titiz"},
    {"Deyime göre “ayvayı yiyen” birinin durumu nasıldır?", "Karnı toktur", "Çok mutludur", "Bahçıvanlık yapar", "Başı derttedir", "Başı derttedir"},
    {"“Hem nalına hem mıhına vurmak” deyimi ne anlama gelir?", "İki tarafı da idare etmek", "Her işi yarım bırakmak", "Bir işi çabucak bitirmek", "Elindekini boşa harcamak", "İki tarafı da idare etmek"},
    {"“Tereciye tere satmak” deyimi ne anlatır?", "Malını ucuza elden çıkarmak", "Pazarda sebze pazarlığı yapmak", "Ustasına akıl vermeye kalkmak", "Borcunu zamanında ödemek", "Ustasına akıl vermeye kalkmak"},
    {"Bir yara kanadığında kanın pıhtılaşmasını sağlayan kan hücreleri hangileridir?", "Trombositler", "Alyuvarlar", "Akyuvarlar", "Plazma hücreleri", "Trombositler"},
};
// clang-format on

}  // namespace

// The result refers to storage that exists before any call is made. A constexpr array at namespace
// scope gets its value by constant initialization, so even the initializer of a static object in
// another source file can call this and see complete rows. Repeated calls describe the same
// memory, with rows in the order they are written above, so an index taken from one call still
// names the same question in the next call during that run.
std::span<const QuestionRecord> level_04_records() {
  // Only an address and a count of thirty-five leave this function; the strings stay where they
  // are. Numeric choices are text, punctuation included. A day has 24 x 60 = 1440 minutes, yet the
  // row stores "1.440" with a dot for thousands, both as its third option and as its answer.
  // Writing just one of them as "1440" would still compile but would break the match between
  // option and answer.
  return kRecords;
}
