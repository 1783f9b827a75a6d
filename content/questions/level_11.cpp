#include "content/question_records.h"

namespace {

// clang-format off
constexpr QuestionRecord kRecords[] = {
    {"Napolyon sonrası Avrupa düzenini kuran 1814-1815 Viyana Kongresi’ne başkanlık eden Avusturyalı devlet adamı kimdir?", "Metternich", "Talleyrand", "Castlereagh", "Bismarck", "Metternich"},
    {"“Moby Dick” romanında Kaptan Ahab’ın komuta ettiği geminin adı nedir?", "Nautilus", "Hispaniola", "Bounty", "Pequod", "Pequod"},
    {"Oda sıcaklığında sıvı halde bulunan tek ametal element hangisidir?", "Brom", "Cıva", "İyot", "Klor", "Brom"},
    {"Sovyet Rusya’nın Birinci Dünya Savaşı’ndan çekildiği 1918 tarihli antlaşma hangisidir?", "Saint-Germain", "Brest-Litovsk", "Locarno", "Rapallo", "Brest-Litovsk"},
    {"Everest’e ilk kez 1953’te çıkılan İngiliz keşif ekibinin lideri kimdir?", "John Hunt", "Eric Shipton", "George Mallory", "Chris Bonington", "John Hunt"},
    {"“Moldau” ya da “Vltava” adlı senfonik şiiriyle tanınan Çek besteci kimdir?", "Antonin Dvorak", "Bedrich Smetana", "Leos Janacek", "Bohuslav Martinu", "Bedrich Smetana"},
    {"Dante’nin “İlahi Komedya”sında ona Cehennem ve Araf’ta yol gösteren Romalı şair kimdir?", "Lucretius", "Ovidius", "Vergilius", "Horatius", "Vergilius"},
    {"Churchill, Roosevelt ve Stalin’in ilk kez bir araya geldiği 1943 konferansı hangi şehirde yapıldı?", "Kahire", "Yalta", "Potsdam", "Tahran", "Tahran"},
    {"Paris’teki Louvre Müzesi’nin avlusundaki cam piramidi tasarlayan mimar kimdir?", "I. M. Pei", "Frank Gehry", "Renzo Piano", "Zaha Hadid", "I. M. Pei"},
    {"Beriberi hastalığı hangi vitaminin eksikliğinden kaynaklanır?", "A vitamini", "B1 vitamini", "C vitamini", "D vitamini", "B1 vitamini"},
    {"Birinci Dünya Savaşı’ndan sonra Macaristan ile imzalanan barış antlaşması hangisidir?", "Saint-Germain Antlaşması", "Neuilly Antlaşması", "Trianon Antlaşması", "Sevr Antlaşması", "Trianon Antlaşması"},
    {"Mozart’ın “Türk Marşı” olarak bilinen “Alla Turca” bölümü hangi türde bir eserin parçasıdır?", "Senfoni", "Opera", "Yaylı dörtlüsü", "Piyano sonatı", "Piyano sonatı"},
    {"Kurnaz Çiçikov’un ölmüş serfleri kağıt üzerinde satın almaya çalıştığı roman hangisidir?", "Ölü Canlar", "Oblomov", "Babalar ve Oğullar", "Budala", "Ölü Canlar"},
    {"Uranyum tuzlarının yaydığı ışınımı 1896’da fark ederek radyoaktiviteyi keşfeden Fransız fizikçi kimdir?", "Pierre Curie", "Paul Villard", "Henri Becquerel", "Gabriel Lippmann", "Henri Becquerel"},
    {"1947’de Kon-Tiki salıyla Güney Amerika’dan Polinezya’ya ulaşan Norveçli kaşif kimdir?", "Fridtjof Nansen", "Roald Amundsen", "Thor Heyerdahl", "Jacques Cousteau", "Thor Heyerdahl"},
    {"Klaproth’un 1789’da keşfettiği ve adını o sıralarda bulunan bir gezegenden alan element hangisidir?", "Neptünyum", "Plütonyum", "Seryum", "Uranyum", "Uranyum"},
    {"1938 Münih Anlaşması ile Çekoslovakya’dan Almanya’ya bırakılan bölge hangisidir?", "Südetler", "Alsas-Loren", "Ren bölgesi", "Saar bölgesi", "Südetler"},
    {"Verdi’nin ünlü “Va, pensiero” korosu hangi operasında yer alır?", "Aida", "Nabucco", "Rigoletto", "La Traviata", "Nabucco"},
    {"Floransa Katedrali’nin ünlü kubbesini tasarlayan Rönesans mimarı kimdir?", "Donato Bramante", "Andrea Palladio", "Leon Battista Alberti", "Filippo Brunelleschi", "Filippo Brunelleschi"},
    {"Dünyada insandan insana ilk kalp naklini 1967’de gerçekleştiren cerrah kimdir?", "Christiaan Barnard", "Michael DeBakey", "Denton Cooley", "Norman Shumway", "Christiaan Barnard"},
    {"Beethoven'ın 9. Senfonisi’nde koroyla söylenen “Neşeye Övgü” hangi şairin şiiridir?", "Goethe", "Heine", "Schiller", "Hölderlin", "Schiller"},
    {"“Kel Şarkıcı” adlı absürt tiyatro oyununun yazarı kimdir?", "Samuel Beckett", "Jean Genet", "Harold Pinter", "Eugene Ionesco", "Eugene Ionesco"},
    {"Sidney Opera Binası’nı tasarlayan Danimarkalı mimar kimdir?", "Jorn Utzon", "Arne Jacobsen", "Bjarke Ingels", "Alvar Aalto", "Jorn Utzon"},
    {"1954’te bir mil koşusunu 4 dakikanın altında tamamlayan ilk atlet kimdir?", "Paavo Nurmi", "Emil Zatopek", "Jesse Owens", "Roger Bannister", "Roger Bannister"},
    {"Thomas Mann’ın “Büyülü Dağ” romanının olayları büyük ölçüde nerede geçer?", "Bir manastırda", "Bir sanatoryumda", "Bir transatlantikte", "Bir hapishanede", "Bir sanatoryumda"},
    {"“Bir Sergiden Tablolar” adlı piyano süitinin bestecisi kimdir?", "Modest Mussorgski", "Aleksandr Skryabin", "Sergey Rahmaninov", "Mihail Glinka", "Modest Mussorgski"},
    {"Endülüs Emevilerinin başkenti olan ve ulu camisi bugün katedral olarak kullanılan şehir hangisidir?", "Sevilla", "Granada", "Kurtuba", "Toledo", "Kurtuba"},
};
// clang-format on

}  // namespace

std::span<const QuestionRecord> level_11_records() {
  return kRecords;
}
