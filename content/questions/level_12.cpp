#include "content/question_records.h"

namespace {

// clang-format off
constexpr QuestionRecord kRecords[] = {
    {"Handel’ın “Mesih” oratoryosu ilk kez 1742’de hangi şehirde seslendirildi?", "Londra", "Dublin", "Hamburg", "Hannover", "Dublin"},
    {"Nobel Kimya ve Nobel Barış ödüllerini, ikisini de kimseyle paylaşmadan kazanan bilim insanı kimdir?", "Marie Curie", "Frederick Sanger", "Otto Hahn", "Linus Pauling", "Linus Pauling"},
    {"Üç boyutlu uzayda birbirinden farklı kaç Bravais örgüsü vardır?", "14", "32", "7", "230", "14"},
    {"Dünyanın ilk romanlarından sayılan “Genji’nin Hikayesi” hangi Japon yazarın eseridir?", "Sei Shonagon", "Matsuo Basho", "Murasaki Shikibu", "Yasunari Kawabata", "Murasaki Shikibu"},
    {"Lohusa hummasını önlemek için doğumhanede hekimlere el yıkamayı zorunlu kılan Macar doktor kimdir?", "Joseph Lister", "Ignaz Semmelweis", "Rudolf Virchow", "Robert Koch", "Ignaz Semmelweis"},
    {"1950’de Fransız dağcıların tırmandığı, zirvesine ilk ulaşılan 8000 metrelik dağ hangisidir?", "Everest", "K2", "Nanga Parbat", "Annapurna", "Annapurna"},
    {"Almanya’nın milli marşının melodisi, 1797’de hangi bestecinin Avusturya imparatoru için yazdığı bir esere dayanır?", "Ludwig van Beethoven", "Joseph Haydn", "Johannes Brahms", "Wolfgang Amadeus Mozart", "Joseph Haydn"},
    {"Mahler’in “Dünyanın Şarkısı” adlı yapıtının sözleri hangi dilde yazılmış şiirlere dayanır?", "Japonca", "Farsça", "Çince", "Sanskritçe", "Çince"},
    {"Macellan’ın başlattığı seferde dünyanın çevresini dolaşan Victoria gemisini 1522’de İspanya’ya geri getiren kaptan kimdir?", "Juan Sebastian Elcano", "Amerigo Vespucci", "Francisco Pizarro", "Vasco Nunez de Balboa", "Juan Sebastian Elcano"},
    {"Hangisi adını İsveç’teki Ytterby köyünden alan elementlerden biridir?", "Holmiyum", "Terbiyum", "Tulyum", "Skandiyum", "Terbiyum"},
    {"Bach’ın 1721’de “Brandenburg Konçertoları”nı adadığı soylu kimdir?", "Anhaltlı Leopold", "Friedrich August", "Friedrich Wilhelm", "Christian Ludwig", "Christian Ludwig"},
    {"ABO kan gruplarını 1901’de keşfeden bilim insanı kimdir?", "Paul Ehrlich", "Emil von Behring", "Karl Landsteiner", "Camillo Golgi", "Karl Landsteiner"},
    {"1901’de verilen ilk Nobel Edebiyat Ödülü’nü hangi yazar kazandı?", "Lev Tolstoy", "Sully Prudhomme", "Rudyard Kipling", "Henrik Ibsen", "Sully Prudhomme"},
    {"Aynı zamanda kimya profesörü olan, “Prens İgor” operasının bestecisi kimdir?", "Aleksandr Borodin", "Modest Mussorgski", "Mihail Glinka", "Sergey Prokofyev", "Aleksandr Borodin"},
    {"Rus-Japon Savaşı’nı 1905’te sona erdiren barışta arabuluculuk yapan ABD başkanı kimdir?", "William McKinley", "Woodrow Wilson", "William Taft", "Theodore Roosevelt", "Theodore Roosevelt"},
    {"Bulunmasından önce, 1871’de “eka-alüminyum” adıyla varlığı ve özellikleri öngörülen element hangisidir?", "Germanyum", "Galyum", "Skandiyum", "İndiyum", "Galyum"},
    {"1960’ta Trieste batiskafıyla Don Walsh ile birlikte Mariana Çukuru’nun dibine inen İsviçreli kimdir?", "Auguste Piccard", "Jacques Cousteau", "Jacques Piccard", "William Beebe", "Jacques Piccard"},
    {"Katı bir elementin özgül ısısı ile atom kütlesinin çarpımının yaklaşık sabit olduğunu söyleyen yasa hangisidir?", "Avogadro yasası", "Dulong-Petit yasası", "Raoult yasası", "Gay-Lussac yasası", "Dulong-Petit yasası"},
    {"Walter Gropius’un kurduğu Bauhaus okulu 1919’da hangi şehirde açıldı?", "Berlin", "Dessau", "Münih", "Weimar", "Weimar"},
};
// clang-format on

}  // namespace

std::span<const QuestionRecord> level_12_records() {
  return kRecords;
}
