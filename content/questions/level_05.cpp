#include "content/question_records.h"

namespace {

// clang-format off
constexpr QuestionRecord kRecords[] = {
    {"Hentbolda bir takım sahada kaleciyle birlikte kaç oyuncuyla yer alır?", "6", "7", "8", "9", "7"},
    {"“Hünkar beğendi” yemeğinde et hangi pürenin üzerinde servis edilir?", "Patlıcan püresi", "Patates püresi", "Nohut püresi", "Kabak püresi", "Patlıcan püresi"},
    {"Olimpiyat bayrağındaki beş halkanın renkleri arasında hangisi yoktur?", "Mavi", "Siyah", "Mor", "Yeşil", "Mor"},
    {"Standart bir piyanoda toplam kaç tuş bulunur?", "66", "76", "88", "96", "88"},
    {"Orkestranın yaylı çalgılar grubunda en büyük ve en kalın sesli çalgı hangisidir?", "Viyola", "Çello", "Keman", "Kontrbas", "Kontrbas"},
    {"Futbolda penaltı atışı, kale çizgisinden kaç metre uzaklıktaki noktadan kullanılır?", "9 metre", "11 metre", "13 metre", "16 metre", "11 metre"},
    {"“Hababam Sınıfı” filmlerinde “Kel Mahmut” lakaplı Mahmut Hoca’yı hangi oyuncu canlandırdı?", "Münir Özkul", "Tarık Akan", "Halit Akçatepe", "Şener Şen", "Münir Özkul"},
    {"Bal arıları balı çiçeklerden topladıkları hangi maddeden üretir?", "Polen", "Reçine", "Propolis", "Nektar", "Nektar"},
    {"Avustralya’nın başkenti neresidir?", "Sidney", "Melbourne", "Canberra", "Perth", "Canberra"},
    {"Pişmaniye tatlısıyla ünlü ilimiz hangisidir?", "Bolu", "Kocaeli", "Sakarya", "Düzce", "Kocaeli"},
    {"Baharın gelişini müjdeleyen Hıdrellez hangi tarihte kutlanır?", "21 Mart", "23 Nisan", "19 Mayıs", "6 Mayıs", "6 Mayıs"},
    {"Yavrularını annenin değil babanın taşıyıp doğurduğu hayvan hangisidir?", "Denizatı", "Penguen", "Kanguru", "Yunus", "Denizatı"},
    {"Mevlevi ayinleriyle özdeşleşen ney, hangi çalgı grubuna girer?", "Telli", "Nefesli", "Vurmalı", "Tuşlu", "Nefesli"},
    {"Voleybolda beşinci set dışındaki bir seti kazanmak için en az kaç sayıya ulaşmak gerekir?", "15", "21", "25", "30", "25"},
    {"İtalyan mutfağının “risotto” yemeği hangi temel malzemeyle yapılır?", "Makarna", "Bulgur", "Mısır unu", "Pirinç", "Pirinç"},
    {"Dünyanın en uzun nehirlerinden Nil hangi denize dökülür?", "Kızıldeniz", "Akdeniz", "Arap Denizi", "Karadeniz", "Akdeniz"},
    {"Adını olgunlaştırıldığı deri kaptan alan peynir hangisidir?", "Tulum peyniri", "Çerkez peyniri", "Kaşar peyniri", "Dil peyniri", "Tulum peyniri"},
    {"Beyaz kürküyle bilinen kutup ayısının derisi aslında hangi renktir?", "Beyaz", "Pembe", "Siyah", "Sarı", "Siyah"},
    {"Memeli olduğu halde yumurtlayan, ördek gagalı hayvan hangisidir?", "Kirpi", "Kunduz", "Su samuru", "Ornitorenk", "Ornitorenk"},
    {"Ebru sanatında boyalar kağıda aktarılmadan önce neyin yüzeyinde desen oluşturur?", "Kumaşın", "Suyun", "Camın", "Mermerin", "Suyun"},
    {"Bir satranç tahtası toplam kaç siyah ve beyaz kareden oluşur?", "36", "49", "64", "81", "64"},
    {"1997 yapımı “Titanik” filminin yönetmeni kimdir?", "Steven Spielberg", "Ridley Scott", "Martin Scorsese", "James Cameron", "James Cameron"},
    {"Baharın gelişini kutlayan Nevruz hangi tarihte kutlanır?", "21 Mart", "6 Mayıs", "23 Nisan", "1 Mayıs", "21 Mart"},
    {"Türkiye A Milli Futbol Takımı 2002 Dünya Kupası'nı kaçıncı sırada tamamladı?", "İkinci", "Üçüncü", "Dördüncü", "Beşinci", "Üçüncü"},
    {"Dünyanın en büyük sıcak çölü hangisidir?", "Gobi", "Kalahari", "Atacama", "Sahra", "Sahra"},
    {"Wimbledon Tenis Turnuvası hangi zemin üzerinde oynanır?", "Toprak", "Çim", "Sert kort", "Halı", "Çim"},
};
// clang-format on

}  // namespace

std::span<const QuestionRecord> level_05_records() {
  return kRecords;
}
