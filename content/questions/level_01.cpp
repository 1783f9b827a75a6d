/*
 * Holds the first level's questions as a constant array and hands it out as a read-only span. The
 * fields are filled by position: question, four options, then the answer's text again, whose place
 * among the options varies. In the first record “Çok sevinçli” is the third option, so the right
 * one is C; in the second “Alnını” makes it A. An edit to an option must therefore be made in the
 * answer too, down to capitals and the curly apostrophe of “Üsküdar’ı”, and no two options of a
 * record may be equal, or the answer would fit both.
 */
#include "content/question_records.h"

namespace {

// clang-format off
constexpr QuestionRecord kRecords[] = {
    {"Bayram harçlığını alan çocuğun “ağzı kulaklarına varmış”. Çocuk nasıl hissediyordur?", "Çok kızgın", "Çok uykulu", "Çok sevinçli", "Çok korkmuş", "Çok sevinçli"},
    {"“Şuraya ne yazıldıysa o olur” diyen biri parmağıyla nereyi işaret eder?", "Alnını", "Ensesini", "Avuç içini", "Göğsünü", "Alnını"},
    {"Bulaşık sırası gelince ortadan kaybolan kardeş için “Elini sıcak sudan soğuk suya sokmaz” denir. Bu ne demektir?", "Çok titizdir", "Hiç iş yapmaz", "Su israf etmez", "Sürekli üşür", "Hiç iş yapmaz"},
    {"Kumbarasına her gün biraz bozuk para atan çocuğa söylenen “Damlaya damlaya...” atasözü nasıl biter?", "göl olur", "sel olur", "deniz olur", "bulut olur", "göl olur"},
    {"Yan masadaki konuşmayı istemeden duyan biri için hangi deyim kullanılır?", "Kulağına küpe olmak", "Kulak ardı etmek", "Kulaktan dolma bilmek", "Kulak misafiri olmak", "Kulak misafiri olmak"},
    {"“Ayağını yorganına göre uzat” diyen bir büyüğümüz aslında bize ne öğütler?", "Akşam erken yatmayı", "Büyük yorgan almayı", "Gelirine göre harcamayı", "Her gün spor yapmayı", "Gelirine göre harcamayı"},
    {"Berberle hiç ilgisi yok: “Burnundan kıl aldırmayan” biri aslında nasıl biridir?", "Çok kibirli", "Çok sakar", "Çok cömert", "Çok utangaç", "Çok kibirli"},
    {"Zor bir işi “tereyağından kıl çeker gibi” halleden biri o işi nasıl yapmıştır?", "Çok yavaş", "Kolayca", "Yarım yamalak", "Zorla", "Kolayca"},
    {"Türk usulü çay demlenirken kuru çay yaprakları çaydanlığın hangi kısmına konur?", "Üstteki demliğe", "Alttaki kaba", "Bardağa", "Tepsiye", "Üstteki demliğe"},
    {"Misafire Türk kahvesi ikram edilirken yanına geleneksel olarak ne konur?", "Bir kase çorba", "Bir dilim ekmek", "Bir tabak pilav", "Bir bardak su", "Bir bardak su"},
    {"Hapşıran birine “Çok yaşa” dediğinizde kibar bir kişi size büyük ihtimalle ne cevap verir?", "Afiyet olsun", "Kolay gelsin", "Sen de gör", "Güle güle", "Sen de gör"},
    {"Annenizin yaptığı yemeği çok beğendiyseniz sofradan kalkarken ona ne dersiniz?", "Eline sağlık", "Geçmiş olsun", "Hayırlı olsun", "Gözün aydın", "Eline sağlık"},
    {"Kapıda “Hoş geldiniz” diyen ev sahibine misafir geleneksel olarak ne karşılık verir?", "Hoş geldik", "Hoş bulduk", "Afiyet olsun", "Kolay gelsin", "Hoş bulduk"},
    {"Dişçiye gitmesine gerek yok: “Çenesi düşük” denen biri en çok ne yapmayı sever?", "Uyumayı", "Yemek yemeyi", "Konuşmayı", "Sakız çiğnemeyi", "Konuşmayı"},
    {"Arkadaşlarına sürekli ikram eden, hesabı hep kendisi ödeyen biri için hangi deyim kullanılır?", "Eli açık", "Eli sıkı", "Eli ağır", "Eli kulağında", "Eli açık"},
    {"Sürpriz doğum günü partisinde şaşkınlıktan tek kelime edemeyen birinin hali hangi deyimle anlatılır?", "Dili uzamak", "Dil dökmek", "Dilinde tüy bitmek", "Dili tutulmak", "Dili tutulmak"},
    {"“Oğlumuzu da sonunda baş göz ettik” diyen bir anne baba ne yapmıştır?", "Onu evlendirmişler", "Onu doktora götürmüşler", "Saçını kestirmişler", "Onu askere uğurlamışlar", "Onu evlendirmişler"},
    {"Kötü bir deneyimin ardından “Bu olay kulağıma küpe oldu” diyen biri ne demek ister?", "Kulağı ağrımıştır", "Bundan ders almıştır", "Takı satın almıştır", "Olayı unutmuştur", "Bundan ders almıştır"},
    {"Kendisine söylenen sırrı hemen herkese anlatan biri için ne denir?", "Ağzı sıkı", "Ağzının tadını bilir", "Ağzında bakla ıslanmaz", "Ağzı laf yapar", "Ağzında bakla ıslanmaz"},
    {"Herkes dert yanarken hiçbir sıkıntısı olmayan biri için “Onun ... kuru” denir. Boşluğa ne gelir?", "tuzu", "ekmeği", "çamaşırı", "ağzı", "tuzu"},
    {"Her şey yolundayken araya girip işleri bozan biri için hangi deyim söylenir?", "Göz boyamak", "Burnu havada olmak", "Ağzı kulaklarında olmak", "Pişmiş aşa su katmak", "Pişmiş aşa su katmak"},
    {"Kanepeden kalkmadan çayının önüne gelmesini bekleyen tembel kardeşe hangi söz söylenir?", "Bal tutan parmağını yalar", "Armut piş, ağzıma düş", "Sakla samanı, gelir zamanı", "Ağaç yaşken eğilir", "Armut piş, ağzıma düş"},
    {"Bavulunu hazırlamayı yolculuk sabahına bırakan biri için “Yumurta kapıya dayanınca harekete geçer” denir. Bu kişi ne zaman harekete geçer?", "Son anda", "Çok erken", "Herkesten önce", "Hiçbir zaman", "Son anda"},
    {"Lekeyi çıkarmak için ovalarken gömleği delen biri için hangi söz uygun düşer?", "Ağlamayan çocuğa meme vermezler", "Göz görmeyince gönül katlanır", "Kaş yapayım derken göz çıkarmak", "İşten artmaz, dişten artar", "Kaş yapayım derken göz çıkarmak"},
    {"Pazara ayırdığı paranın yetmediğini tezgahın önünde anlayan biri hangi atasözünü hatırlar?", "Evdeki hesap çarşıya uymaz", "Komşu komşunun külüne muhtaçtır", "İt ürür, kervan yürür", "Balık baştan kokar", "Evdeki hesap çarşıya uymaz"},
    {"Mantı bekleyen misafire makarna çıkınca ev sahibi güler: “Misafir umduğunu değil, ... yer.” Boşluğa ne gelir?", "istediğini", "bulduğunu", "getirdiğini", "koyduğunu", "bulduğunu"},
    {"Tezgahtaki ciğere bir türlü uzanamayan kedi, atasözüne göre o ciğer için ne der?", "Lezzetli", "Pahalı", "Bayat", "Murdar", "Murdar"},
    {"“Tavşan dağa küsmüş, ...” atasözünün devamı nasıldır?", "dağ da ona küsmüş", "dağ çok üzülmüş", "dağın haberi olmamış", "dağ özür dilemiş", "dağın haberi olmamış"},
    {"Her şeye öfkelenen birine hatırlatılan atasözüne göre keskin sirke en çok neye zarar verir?", "Kendi küpüne", "Salataya", "Komşusuna", "Aşçıya", "Kendi küpüne"},
    {"Atasözüne göre sütten ağzı yanan, artık neyi bile üfleyerek yer?", "Ayranı", "Yoğurdu", "Dondurmayı", "Peyniri", "Yoğurdu"},
    {"İş işten geçtiğinde söylenen “Atı alan ... geçti” sözünde at hırsızı hangi semti geçmiştir?", "Kadıköy’ü", "Beşiktaş’ı", "Üsküdar’ı", "Eminönü’nü", "Üsküdar’ı"},
    {"Bir kere “Hayır” dedi mi asla fikrini değiştirmeyen biri için “... gibi inatçı” denir. Boşluğa hangi hayvan gelir?", "Keçi", "Kuzu", "Tavşan", "Kelebek", "Keçi"},
    {"Anahtarını her gün başka bir yerde unutan birine şaka yollu ne denir?", "Fil hafızalı", "Kartal gözlü", "Aslan yürekli", "Balık hafızalı", "Balık hafızalı"},
    {"Daha dün işe başlayıp herkese akıl vermeye kalkan gence büyükler hangi deyimi yakıştırır?", "Ağzı süt kokuyor", "Ağzı kulaklarında", "Ağzı bozuk", "Ağzının payını almış", "Ağzı süt kokuyor"},
    {"Aylardır bitmeyen musluk tamiri için “Bu iş ... hikayesine döndü” denir. Boşluğa hangi hayvan gelir?", "Kaplumbağa", "Yılan", "Salyangoz", "Deve", "Yılan"},
    {"Sabahtan beri dükkanına tek müşteri gelmeyen esnaf için hangi deyim kullanılır?", "Köşeyi dönmek", "Kuş uçurmamak", "Sinek avlamak", "Taşı gediğine koymak", "Sinek avlamak"},
    {"Eski kıyafetle gittiği davette yüz bulamayan Nasreddin Hoca, kürkle dönünce kürkünün kolunu yemeğe uzatıp ne der?", "Ye kürküm ye", "Afiyet olsun", "Kolay gelsin", "Eline sağlık", "Ye kürküm ye"},
    {"Göle yoğurt mayası çalan Nasreddin Hoca, “Hiç göl maya tutar mı?” diyenlere ne cevap verir?", "Göl benim!", "Peynir yapacağım!", "Balık tutuyorum!", "Ya tutarsa!", "Ya tutarsa!"},
    {"“Tencere yuvarlanmış, kapağını bulmuş” sözü kimler için söylenir?", "Yemek yapmayı çok sevenler", "Eşyasını sık sık kaybedenler", "Birbirine çok uygun düşenler", "Her şeyi kırıp döken sakarlar", "Birbirine çok uygun düşenler"},
    {"Diyete başlayıp gece yarısı buzdolabının önünde yakalanan biri için hangi deyim uygundur?", "Gözü pek", "Boğazına düşkün", "Eli sıkı", "Kulağı delik", "Boğazına düşkün"},
    {"Bayram ziyaretinde kapıdan giren misafirin ellerine geleneksel olarak ne dökülür?", "Kolonya", "Zeytinyağı", "Limon suyu", "Şampuan", "Kolonya"},
    {"Kahvede Türk kahvesini “orta” isteyen müşteri neyi belirtmiş olur?", "Fincanın boyunu", "Kahvenin sıcaklığını", "Şeker miktarını", "Masanın yerini", "Şeker miktarını"},
    {"Manavda karpuzun olgun olup olmadığını anlamak için halk arasında en çok ne yapılır?", "Sapı koparılıp koklanır", "Suya atılıp yüzdürülür", "Kabuğu tırnakla kazınır", "Tıklatılıp sesi dinlenir", "Tıklatılıp sesi dinlenir"},
    {"Misafirlikte koltuktan koltuğa zıplayan yaramaz çocuk için ne denir?", "Eli kolu bağlı", "Ele avuca sığmıyor", "Elinden iş gelmiyor", "El üstünde tutuluyor", "Ele avuca sığmıyor"},
    {"Annesinin saatlerce uğraştığı yemeği ketçaba bulayan kardeşe şaka yollu hangi söz söylenir?", "Eşek hoşaftan ne anlar", "Sakla samanı, gelir zamanı", "Bal tutan parmağını yalar", "Ağaç yaşken eğilir", "Eşek hoşaftan ne anlar"},
};
// clang-format on

}  // namespace

// The span points into the array and copies nothing; the array and its literals last as long as
// the program, so the result can be kept. Its size comes from the array, 45 records here, so a new
// row needs no count changed. Because the table is constexpr, the text lengths are worked out at
// compile time and the function can be called even while other globals are being set up. Those
// lengths are in bytes, not letters: in UTF-8 “Keçi” has 5, as ç takes two.
std::span<const QuestionRecord> level_01_records() {
  return kRecords;
}
