/*
 * Keeps the twenty-one questions of one level in a constant array and gives callers a view of it.
 * The six strings of a row are told apart by position alone: question, options A to D, then the
 * right option's text once more. They all have the same type, so two swapped strings still compile
 * and only show up as a wrong question or answer. Nothing here checks that the sixth string
 * matches an option; whoever edits a row has to keep the two the same.
 */
#include "content/question_records.h"

namespace {

// clang-format off
constexpr QuestionRecord kRecords[] = {
    {"Tepkime hızının sıcaklıkla nasıl değiştiğini veren denklem hangi İsveçli kimyagerin adıyla anılır?", "Walther Nernst", "Svante Arrhenius", "Wilhelm Ostwald", "Henri Le Chatelier", "Svante Arrhenius"},
    {"Sasanileri 627’de Ninova’da yenen Bizans imparatoru kimdir?", "Justinianus", "Maurikios", "Herakleios", "Tiberios", "Herakleios"},
    {"Bitki hücreleri üzerinde çalışan Schleiden ile birlikte hücre kuramını ortaya koyan Alman fizyolog kimdir?", "Rudolf Virchow", "Theodor Schwann", "Johannes Müller", "Ernst Haeckel", "Theodor Schwann"},
    {"Batlamyus’un gökbilim üzerine yazdığı ve Arapça adıyla tanınan büyük eseri hangisidir?", "Organon", "Elementler", "Sphaerica", "Almagest", "Almagest"},
    {"Ay’ın Dünya’dan görünmeyen arka yüzünü 1959’da ilk kez fotoğraflayan uzay aracı hangisidir?", "Sputnik 2", "Vostok 1", "Luna 3", "Voshod 2", "Luna 3"},
    {"Handel’ın “Mesih” oratoryosu ilk kez 1742’de hangi şehirde seslendirildi?", "Londra", "Dublin", "Hamburg", "Hannover", "Dublin"},
    {"Sokrates’in son gününü ve baldıran zehrini içerek ölümünü anlatan Platon diyaloğu hangisidir?", "Şölen", "Phaidon", "Devlet", "Menon", "Phaidon"},
    {"Doğu ve Batı kiliselerinin 1054’te ayrıldığı sırada İstanbul patriği kimdir?", "Fotios", "I. Germanos", "İgnatios", "Kerularios", "Kerularios"},
    {"1960’ta Trieste batiskafıyla Don Walsh ile birlikte Mariana Çukuru’nun dibine inen İsviçreli kimdir?", "Auguste Piccard", "Jacques Cousteau", "Jacques Piccard", "William Beebe", "Jacques Piccard"},
    {"Pozitronu 1932’de kozmik ışınları incelerken bulan Amerikalı fizikçi kimdir?", "Robert Millikan", "Carl Anderson", "Arthur Compton", "Ernest Lawrence", "Carl Anderson"},
    {"Bizans’ta 532’de I. Justinianus’a karşı çıkan ve Ayasofya’nın yeniden yapılmasına yol açan ayaklanma hangisidir?", "Zealotlar İsyanı", "Thomas İsyanı", "Skleros İsyanı", "Nika İsyanı", "Nika İsyanı"},
    {"Almanya’nın milli marşının melodisi, 1797’de hangi bestecinin Avusturya imparatoru için yazdığı bir esere dayanır?", "Ludwig van Beethoven", "Joseph Haydn", "Johannes Brahms", "Wolfgang Amadeus Mozart", "Joseph Haydn"},
    {"Güneş tayfındaki koyu soğurma çizgileri hangi Alman fizikçinin adıyla anılır?", "Kirchhoff", "Bunsen", "Fraunhofer", "Helmholtz", "Fraunhofer"},
    {"Verdi’nin ünlü “Va, pensiero” korosu hangi operasında yer alır?", "Aida", "Nabucco", "Rigoletto", "La Traviata", "Nabucco"},
    {"“Dünyevi Zevkler Bahçesi” adlı üç panelli tablonun ressamı kimdir?", "Pieter Bruegel", "Jan van Eyck", "Matthias Grünewald", "Hieronymus Bosch", "Hieronymus Bosch"},
    {"Albert Einstein, 1921 Nobel Fizik Ödülü’ne hangi çalışmasıyla layık görüldü?", "Özel görelilik kuramı", "Genel görelilik kuramı", "Fotoelektrik etki", "Brown hareketi", "Fotoelektrik etki"},
    {"Altını bile çözebilen “kral suyu” hangi iki asidin karışımıdır?", "Sülfürik ve nitrik asit", "Nitrik ve hidroklorik asit", "Sülfürik ve fosforik asit", "Hidroklorik ve asetik asit", "Nitrik ve hidroklorik asit"},
    {"Hven adasında Uraniborg gözlemevini kuran gökbilimci kimdir?", "Hevelius", "Huygens", "Brahe", "Cassini", "Brahe"},
    {"Uranüs gezegenini 1781’de keşfeden gökbilimci kimdir?", "Edmond Halley", "William Herschel", "Johann Galle", "Urbain Le Verrier", "William Herschel"},
    {"Jüpiter’in uydularının tutulmalarındaki gecikmeden ışığın sonlu bir hızı olduğunu 1676’da gösteren Danimarkalı gökbilimci kimdir?", "Tycho Brahe", "Christiaan Huygens", "Ole Römer", "Giovanni Cassini", "Ole Römer"},
    {"Hitit çivi yazılı tabletlerini çözerek Hititçenin bir Hint-Avrupa dili olduğunu 1915’te gösteren dilbilimci kimdir?", "Hugo Winckler", "Bedrich Hrozny", "Emil Forrer", "Helmuth Bossert", "Bedrich Hrozny"},
};
// clang-format on

}  // namespace

// The rows are constexpr, so they are complete before any code runs at startup. The function can
// therefore be called while another source file's globals are still being constructed, with no
// order of initialization to respect. Every call returns a view of the same rows, and the const
// element type keeps callers from changing them through it.
std::span<const QuestionRecord> level_10_records() {
  // The span holds a pointer and a length of 21, so passing it on costs the same however long the
  // table grows. A row's answer has to be repeated whole, since options share words: the row on
  // the acid mixture ends with "Nitrik ve hidroklorik asit", which is option B, while option A
  // also contains "nitrik" and option D also contains "Hidroklorik". A shortened answer such as
  // "Nitrik" would equal none of the four.
  return kRecords;
}
