#include "content/question_records.h"

namespace {

// clang-format off
constexpr QuestionRecord kRecords[] = {
    {"Türkiye’nin en yüksek dağı hangisidir?", "Ağrı Dağı", "Erciyes Dağı", "Uludağ", "Palandöken Dağı", "Ağrı Dağı"},
    {"Türkiye’nin en büyük gölü hangisidir?", "Tuz Gölü", "Beyşehir Gölü", "Van Gölü", "Eğirdir Gölü", "Van Gölü"},
    {"Doğduğu yerden denize döküldüğü yere kadar baştan sona Türkiye’de akan en uzun ırmak hangisidir?", "Fırat", "Kızılırmak", "Dicle", "Sakarya", "Kızılırmak"},
    {"Mevlana Müzesi’ni görmek isteyen bir gezgin hangi şehre gitmelidir?", "Kayseri", "Sivas", "Eskişehir", "Konya", "Konya"},
    {"Sarp bir kayalığın yamacına kurulmuş Sümela Manastırı hangi ilimizdedir?", "Rize", "Artvin", "Trabzon", "Giresun", "Trabzon"},
    {"Bembeyaz travertenleriyle ünlü Pamukkale hangi ilimizin sınırlarındadır?", "Muğla", "Aydın", "Denizli", "Burdur", "Denizli"},
    {"Antik Çağ’ın büyük kentlerinden Efes’in kalıntıları bugün hangi ilimizde bulunur?", "İzmir", "Muğla", "Manisa", "Antalya", "İzmir"},
    {"Hangisi Türkiye’nin kıyısı olan denizlerden biri değildir?", "Karadeniz", "Kızıldeniz", "Ege Denizi", "Akdeniz", "Kızıldeniz"},
    {"Güneş Sistemi’nin en büyük gezegeni hangisidir?", "Jüpiter", "Satürn", "Dünya", "Neptün", "Jüpiter"},
    {"Güneş’e en yakın yörüngede dolanan gezegen hangisidir?", "Venüs", "Mars", "Merkür", "Dünya", "Merkür"},
    {"Dünya’da gece ile gündüzün birbirini izlemesinin sebebi nedir?", "Ay’ın Dünya etrafında dönmesi", "Dünya’nın kendi etrafında dönmesi", "Bulutların Güneş’i örtmesi", "Güneş’in sönüp yeniden yanması", "Dünya’nın kendi etrafında dönmesi"},
    {"Bitkiler fotosentez yaparken havadan hangi gazı alır?", "Oksijen", "Karbondioksit", "Azot", "Helyum", "Karbondioksit"},
    {"Şimşek çaktıktan sonra gök gürültüsünü neden biraz geç duyarız?", "Işık sesten hızlıdır", "Ses ışıktan hızlıdır", "Bulutlar sesi tutar", "Rüzgar sesi geciktirir", "Işık sesten hızlıdır"},
    {"Suyun kimyasal formülü hangisidir?", "CO2", "O2", "NaCl", "H2O", "H2O"},
    {"Yetişkin bir insanın iskeletinde yaklaşık kaç kemik bulunur?", "106", "306", "206", "406", "206"},
    {"Gözümüze rengini veren, göz bebeğini çevreleyen bölüme ne ad verilir?", "Kornea", "Retina", "İris", "Kirpik", "İris"},
    {"Kanı süzerek idrar oluşturan organımız hangisidir?", "Akciğer", "Dalak", "Kalp", "Böbrek", "Böbrek"},
    {"Saat kadranlarında da gördüğümüz Roma rakamı X kaçı gösterir?", "5", "50", "10", "100", "10"},
    {"Bir üçgenin üç iç açısının toplamı kaç derecedir?", "90", "270", "180", "360", "180"},
    {"Hangisi bir asal sayıdır?", "7", "4", "9", "15", "7"},
    {"Bir saatte kaç saniye vardır?", "360", "600", "3.600", "6.000", "3.600"},
    {"Türkçede a, e, ı, i gibi kaç ünlü harf vardır?", "5", "6", "10", "8", "8"},
    {"Arıların bal peteğindeki gözler hangi geometrik şekle sahiptir?", "Üçgen", "Kare", "Altıgen", "Beşgen", "Altıgen"},
    {"Buharın basıncıyla kuru fasulyeyi çabucak pişiren mutfak aracı hangisidir?", "Cezve", "Tava", "Semaver", "Düdüklü tencere", "Düdüklü tencere"},
    {"Evde harcanan elektrik faturada hangi birimle gösterilir?", "Metreküp", "Litre", "Kilogram", "Kilovatsaat", "Kilovatsaat"},
    {"Nasreddin Hoca’nın türbesi ve adına düzenlenen şenlikleriyle bilinen ilçe hangisidir?", "Safranbolu", "Akşehir", "Beypazarı", "Ürgüp", "Akşehir"},
    {"Karagöz oyununda Karagöz’ün ağdalı konuşan, bilgiç arkadaşı kimdir?", "Hacivat", "Pişekar", "Kavuklu", "Keloğlan", "Hacivat"},
    {"Külkedisi saat on ikide balodan kaçarken merdivende ne bırakır?", "Tacını", "Cam ayakkabısını", "Eldivenini", "Yelpazesini", "Cam ayakkabısını"},
    {"Alaaddin sihirli lambayı ovunca içinden kim çıkar?", "Cin", "Peri", "Cüce", "Cadı", "Cin"},
    {"“Kulak asmamak” deyimi ne anlama gelir?", "Küpe takmamak", "Çok dikkatli dinlemek", "Önemsememek", "Yüksek sesle konuşmak", "Önemsememek"},
    {"“Kılı kırk yaran” biri nasıl bir insandır?", "Berberlik yapan", "Çok aceleci", "Aşırı titiz", "Çok unutkan", "Aşırı titiz"},
    {"Deyime göre 'ayvayı yiyen’ birinin durumu nasıldır?", "Karnı toktur", "Çok mutludur", "Bahçıvanlık yapar", "Başı derttedir", "Başı derttedir"},
    {"Deyimde “ateş pahası” diye anılan bir mal nasıldır?", "Çok pahalı", "Çok sıcak", "Çok ucuz", "Çok eski", "Çok pahalı"},
    {"“Tereciye tere satmak” deyimi ne anlatır?", "Ucuza mal satmak", "Pazarda sebze almak", "Ustasına akıl vermeye kalkmak", "Borcunu zamanında ödemek", "Ustasına akıl vermeye kalkmak"},
    {"Güneş aslında hangi gök cismi türündendir?", "Bir yıldız", "Bir gezegen", "Bir uydu", "Bir kuyruklu yıldız", "Bir yıldız"},
};
// clang-format on

}  // namespace

std::span<const QuestionRecord> level_04_records() {
  return kRecords;
}
