/*
 * Provides thirty-four Turkish quiz questions, compiled into the program, through one function
 * that returns a view of them. In each row the first string is the prompt, the next four are the
 * choices and the last repeats the correct choice. The strings contain Turkish letters and curly
 * quotation marks, so the source has to be saved and compiled with an encoding that keeps them
 * intact. Curly quotes need no escaping inside a literal, while a plain double quote would end the
 * string early. Control is a single step: call the function, then read rows from the span.
 */
#include "content/question_records.h"

namespace {

// clang-format off
constexpr QuestionRecord kRecords[] = {
    {"Kurtuluş Savaşı’nın silahlı mücadele dönemini sona erdiren Mudanya Ateşkesi hangi yıl imzalandı?", "1919", "1920", "1921", "1922", "1922"},
    {"Fetret Devri’ni sona erdirerek Osmanlı birliğini yeniden sağlayan padişah kimdir?", "I. Murad", "I. Mehmed", "II. Murad", "Musa Çelebi", "I. Mehmed"},
    {"Kıbrıs hangi padişahın döneminde Osmanlı topraklarına katıldı?", "I. Süleyman", "III. Murad", "II. Selim", "I. Ahmed", "II. Selim"},
    {"Napolyon sonrası Avrupa düzenini kuran 1814-1815 Viyana Kongresi’ne başkanlık eden Avusturyalı devlet adamı kimdir?", "Metternich", "Talleyrand", "Castlereagh", "Bismarck", "Metternich"},
    {"Mimar Sinan’ın kendi eserleri arasında “çıraklık eserim” dediği cami hangisidir?", "Mihrimah Sultan Camii", "Süleymaniye Camii", "Selimiye Camii", "Şehzade Camii", "Şehzade Camii"},
    {"Binlerce pişmiş toprak asker heykelinden oluşan Terakota Ordusu, hangi Çin imparatorunun mezarını korur?", "Kubilay Han", "Qin Shi Huang", "Han Wudi", "Yongle", "Qin Shi Huang"},
    {"Klaproth’un 1789’da keşfettiği ve adını o sıralarda bulunan bir gezegenden alan element hangisidir?", "Neptünyum", "Plütonyum", "Seryum", "Uranyum", "Uranyum"},
    {"Uranyum tuzlarının yaydığı ışınımı 1896’da fark ederek radyoaktiviteyi keşfeden Fransız fizikçi kimdir?", "Pierre Curie", "Paul Villard", "Henri Becquerel", "Gabriel Lippmann", "Henri Becquerel"},
    {"Nemrut Dağı’nın doruğundaki dev heykelli anıt mezarı yaptıran Kommagene kralı kimdir?", "II. Mithridates", "Büyük Tigranes", "I. Seleukos", "I. Antiokhos", "I. Antiokhos"},
    {"Dünyayı nükleer savaşın eşiğine getiren Küba Füze Krizi hangi yıl yaşandı?", "1962", "1956", "1968", "1973", "1962"},
    {"Osmanlı Devleti’nde ilk kağıt para olan kaime hangi padişahın döneminde çıkarıldı?", "II. Mahmud", "Abdülaziz", "Abdülmecid", "III. Selim", "Abdülmecid"},
    {"“Madame Bovary” romanının yazarı kimdir?", "Balzac", "Flaubert", "Stendhal", "Zola", "Flaubert"},
    {"“İstiklal Marşı”nın bestecisi kimdir?", "Ahmet Adnan Saygun", "Cemal Reşit Rey", "Ulvi Cemal Erkin", "Osman Zeki Üngör", "Osman Zeki Üngör"},
    {"Issız bir adaya düşen çocukları anlatan “Sineklerin Tanrısı” romanının yazarı kimdir?", "William Golding", "Aldous Huxley", "Graham Greene", "Evelyn Waugh", "William Golding"},
    {"Kafka’nın “Dönüşüm” öyküsünde bir sabah böceğe dönüşmüş olarak uyanan karakter kimdir?", "Josef K.", "Karl Rossmann", "Gregor Samsa", "Hans Castorp", "Gregor Samsa"},
    {"“Aylak Adam” romanının yazarı kimdir?", "Sait Faik", "Orhan Kemal", "Kemal Tahir", "Yusuf Atılgan", "Yusuf Atılgan"},
    {"Elektronu 1897’de keşfeden İngiliz fizikçi kimdir?", "Ernest Rutherford", "J. J. Thomson", "James Chadwick", "Niels Bohr", "J. J. Thomson"},
    {"Oda sıcaklığında sıvı halde bulunan tek ametal element hangisidir?", "Brom", "Cıva", "İyot", "Klor", "Brom"},
    {"Victor Hugo’nun “Sefiller” romanında Jean Valjean’ın peşini yıllarca bırakmayan polis müfettişi kimdir?", "Thenardier", "Marius", "Enjolras", "Javert", "Javert"},
    {"Endülüs Emevilerinin başkenti olan ve ulu camisi bugün katedral olarak kullanılan şehir hangisidir?", "Sevilla", "Granada", "Kurtuba", "Toledo", "Kurtuba"},
    {"Sovyet Rusya’nın Birinci Dünya Savaşı’ndan çekildiği 1918 tarihli antlaşma hangisidir?", "Saint-Germain", "Brest-Litovsk", "Locarno", "Rapallo", "Brest-Litovsk"},
    {"Asidi proton veren madde olarak tanımlayan 1923 tarihli kurama adını veren İngiliz kimyager kimdir?", "Lewis", "Nernst", "Ostwald", "Lowry", "Lowry"},
    {"Beyaz kürküyle bilinen kutup ayısının derisi aslında hangi renktir?", "Beyaz", "Pembe", "Siyah", "Sarı", "Siyah"},
    {"Kendi ekseni çevresindeki bir dönüşü, Güneş çevresindeki bir turundan daha uzun süren gezegen hangisidir?", "Merkür", "Mars", "Jüpiter", "Venüs", "Venüs"},
    {"Kalbin hangi odacığı kirli kanı akciğerlere pompalar?", "Sol kulakçık", "Sağ karıncık", "Sol karıncık", "Sağ kulakçık", "Sağ karıncık"},
    {"DNA’nın çift sarmal modelini 1953’te Watson ile birlikte yayımlayan bilim insanı kimdir?", "Linus Pauling", "Maurice Wilkins", "Francis Crick", "Erwin Chargaff", "Francis Crick"},
    {"1938 Münih Anlaşması ile Çekoslovakya’dan Almanya’ya bırakılan bölge hangisidir?", "Südetler", "Alsas-Loren", "Ren bölgesi", "Saar bölgesi", "Südetler"},
    {"Güney Afrika Cumhuriyeti’nin parlamentosu hangi şehirde toplanır?", "Pretoria", "Johannesburg", "Bloemfontein", "Cape Town", "Cape Town"},
    {"Beriberi hastalığı hangi vitaminin eksikliğinden kaynaklanır?", "A vitamini", "B1 vitamini", "C vitamini", "D vitamini", "B1 vitamini"},
    {"Güneş Sistemi’nde ortalama yüzey sıcaklığı en yüksek olan gezegen hangisidir?", "Merkür", "Mars", "Venüs", "Dünya", "Venüs"},
    {"1977 yapımı “Selvi Boylum Al Yazmalım” filminin yönetmeni kimdir?", "Ertem Eğilmez", "Halit Refiğ", "Lütfi Akad", "Atıf Yılmaz", "Atıf Yılmaz"},
    {"Güney Amerika’nın en yüksek dağı hangisidir?", "Aconcagua", "Chimborazo", "Huascaran", "Illimani", "Aconcagua"},
    {"Mohs sertlik ölçeğinde en yumuşak, 1 değerindeki mineral hangisidir?", "Jips", "Talk", "Kalsit", "Kuvars", "Talk"},
    {"Güneş Sistemi’nin en büyük yanardağı olan Olympus Mons hangi gezegendedir?", "Venüs", "Jüpiter", "Merkür", "Mars", "Mars"},
};
// clang-format on

}  // namespace

// Produces its result by wrapping the file's array, so the cost is the same however many rows the
// table holds. The span stays valid until the program ends because the array has static storage
// duration. Through it the caller can iterate, index or take a subspan, but an assignment to a row
// does not compile. A caller that wants its own order should shuffle copies or indices, which
// leaves the shared rows as they are for other users.
std::span<const QuestionRecord> level_08_records() {
  // The size follows from the initializer: thirty-four rows, so index 33 is the last one, and a
  // random pick must stay below size(). Two rows share an answer, "Venüs", at indices 23 and 29,
  // where it stands fourth and third among the choices. Neither the answer text nor its position
  // can therefore stand in for the row itself. Choices should also be compared as whole strings,
  // since "I. Murad" is contained in "II. Murad" and both are offered at index 1.
  return kRecords;
}
