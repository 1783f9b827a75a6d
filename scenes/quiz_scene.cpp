// The quiz scene, built top to bottom as the player sees it: title and jokers, countdown,
// question, the four options, the winnings line, the prize ladder, then the panels that cover
// the stage, and the managers. Layout numbers live here only.

#include <array>
#include <string>

#include "ads/BannerReklam.h"
#include "ads/InterstitialReklam.h"
#include "content/soru.h"
#include "game/button_kontrol.h"
#include "game/facts.h"
#include "game/levels.h"
#include "game/yonetici2.h"
#include "host/audio_source.h"
#include "host/grid_layout.h"
#include "host/keys.h"
#include "scenes/countdown_pacer.h"
#include "scenes/fill_percent.h"
#include "scenes/fill_tint.h"
#include "scenes/keepers.h"
#include "scenes/ladder_marker.h"
#include "scenes/scene_builders.h"
#include "scenes/sound_cues.h"
#include "scenes/stage.h"

namespace scenes {

namespace {

using host::Rect;
using namespace stage;

struct Jokers {
  OptionBox yari, telefon, seyirci, cekil;
};

// A modal panel: dims the whole stage so that nothing below it takes taps, with a box on top.
host::Object& modal(host::Scene& s, host::Object& canvas, std::string name, Rect box_rect,
                    std::string title, host::Object*& box) {
  auto& panel = s.add_widget(canvas, std::move(name), {0, 0, 1280, 720});
  panel.add<host::Image>().set_color(palette::dim);
  auto& frame = s.add_widget(panel, "Kutu", box_rect);
  framed(frame, palette::panel, host::Shape::Rounded, palette::gold, 3);
  auto& heading = s.add_widget(frame, "Baslik", {20, 14, box_rect.w - 40, 44});
  auto& label = heading.add<host::Label>();
  label.set_text(std::move(title));
  label.set_color(palette::gold);
  label.set_size(30);
  label.set_bold(true);
  box = &frame;
  panel.set_active(false);
  return panel;
}

host::Label& line(host::Scene& s, host::Object& parent, std::string name, Rect rect,
                  std::string text, float size) {
  auto& label = s.add_widget(parent, std::move(name), rect).add<host::Label>();
  label.set_text(std::move(text));
  label.set_size(size);
  return label;
}

}  // namespace

void build_quiz_scene(host::Scene& s) {
  // First among the roots: a search by name meets the manager before any renamed button.
  auto& manager = s.add_object(game::kManagerObject);
  auto& root = canvas(s);

  auto& title = line(s, root, "Baslik", {24, 8, 330, 44}, "BİLGİ YARIŞMASI", 30);
  title.set_color(palette::gold);
  title.set_bold(true);
  title.set_align(host::Align::Left);

  // Jokers, each with its key on it.
  Jokers jokers{
      text_button(s, root, "YariJokeri", "50:50  [Y]", {40, 64, 150, 56}, palette::joker),
      text_button(s, root, "TelefonJokeri", "TELEFON  [T]", {205, 64, 170, 56}, palette::joker),
      text_button(s, root, "SeyirciJokeri", "SEYİRCİ  [S]", {390, 64, 170, 56}, palette::joker),
      text_button(s, root, "CekilJokeri", "ÇEKİL  [K]", {575, 64, 150, 56}, palette::joker),
  };
  jokers.yari.button.shortcuts = {"Y"};
  jokers.telefon.button.shortcuts = {"T"};
  jokers.seyirci.button.shortcuts = {"S"};
  jokers.cekil.button.shortcuts = {"K"};

  // Countdown: the number in a ring, the bar under the jokers.
  auto& clock = s.add_widget(root, "Sure", {800, 56, 120, 72});
  framed(clock, palette::box, host::Shape::Rounded, palette::gold, 3, false);
  auto& timer_txt = line(s, clock, "Sayi", {0, 0, 120, 72}, "15", 44);
  timer_txt.set_bold(true);
  auto& bar_object = s.add_widget(root, "SureCubugu", {40, 138, 880, 14});
  auto& bar = bar_object.add<host::Image>();
  bar.set_fill_direction(host::FillDirection::Horizontal);
  bar.raycast_target = false;
  bar_object.add<FillTint>();

  auto& question = question_box(s, root, "Soru", {40, 168, 880, 176});
  // A safe amount reached: a notice over the question for a moment.
  auto& notice_object = s.add_widget(root, "Garanti", {250, 226, 460, 64});
  framed(notice_object, palette::panel, host::Shape::Rounded, palette::gold, 3, false);
  auto& notice = notice_object.add<host::Label>();
  notice.set_color(palette::gold);
  notice.set_size(34);
  notice.set_bold(true);

  // The four options, two by two; the grid sizes the cells from the space it has.
  auto& answers = s.add_widget(root, "Cevaplar", {40, 362, 880, 200});
  auto& grid = answers.add<host::GridLayout>();
  grid.constraint = host::GridConstraint::FixedColumnCount;
  grid.set_constraint_count(2);
  grid.spacing = {24, 20};
  add_answer_grid_sizing(answers);
  std::array<OptionBox, 4> boxes{
      option_box(s, answers, "Cevap_A", "A", {0, 0, 428, 90}),
      option_box(s, answers, "Cevap_B", "B", {0, 0, 428, 90}),
      option_box(s, answers, "Cevap_C", "C", {0, 0, 428, 90}),
      option_box(s, answers, "Cevap_D", "D", {0, 0, 428, 90}),
  };
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    boxes[i].button.shortcuts.push_back(std::to_string(i + 1));
  }

  auto& winnings = line(s, root, "Kazanc", {40, 590, 880, 44}, "", 28);
  winnings.set_color(palette::gold);
  winnings.set_bold(true);

  // The prize ladder, level 1 at the bottom; safe amounts in gold.
  auto& ladder = s.add_widget(root, "Odul", {960, 64, 296, 600});
  framed(ladder, palette::box, host::Shape::Rounded, palette::frame, 2, false);
  auto& marker_object = s.add_widget(ladder, "Isik", {0, 0, 284, 46});
  framed(marker_object, {1.0f, 0.55f, 0.0f, 0.55f}, host::Shape::Hexagon, host::colors::clear, 0,
         false);
  auto& marker = marker_object.add<LadderMarker>();
  std::vector<host::Ref<host::Label>> paralar;
  for (int level = 1; level <= levels::kLast; ++level) {
    const float y = 600 - 48.0f * static_cast<float>(level) - 6;
    auto& entry = s.add_widget(ladder, "Seviye" + std::to_string(level), {12, y, 272, 46});
    const bool safe = levels::is_safe(level);
    // The amount is the ladder label the game colours; the level number stays as it is.
    auto& amount = entry.add<host::Label>();
    amount.set_text(levels::ladder_label(level));
    amount.set_size(26);
    amount.set_align(host::Align::Right);
    amount.set_color(safe ? palette::gold : host::colors::white);
    amount.set_bold(safe);
    auto& number = line(s, entry, "No", {14, 0, 50, 46}, std::to_string(level), 24);
    number.set_align(host::Align::Left);
    number.set_color(palette::frame);
    paralar.push_back(host::ref_to(amount));
    marker.entries.push_back(entry.ref());
  }

  // Panels, later ones above earlier ones: a loss must show over an open joker panel.
  host::Object* box = nullptr;
  auto& telefon_panel =
      modal(s, root, "TelefonPaneli", {290, 190, 700, 320}, "TELEFON JOKERİ", box);
  auto& telefon_text = line(s, *box, "Mesaj", {40, 80, 620, 140}, "", 30);
  auto telefon_kapat =
      text_button(s, *box, "Kapat", "KAPAT  [Esc]", {250, 244, 200, 56}, palette::action);
  telefon_kapat.button.shortcuts = {host::keys::kEscape};

  auto& seyirci_panel =
      modal(s, root, "SeyirciPaneli", {290, 120, 700, 470}, "SEYİRCİ JOKERİ", box);
  std::vector<host::Ref<host::Image>> barlar;
  constexpr std::array<const char*, 4> kLetters{"A", "B", "C", "D"};
  for (std::size_t i = 0; i < kLetters.size(); ++i) {
    const float x = 95 + 140.0f * static_cast<float>(i);
    auto& well = s.add_widget(*box, std::string("Sutun") + kLetters[i], {x, 100, 90, 236});
    framed(well, palette::box, host::Shape::Rectangle, palette::frame, 2);
    auto& fill = s.add_widget(well, "Cubuk", {4, 4, 82, 228}).add<host::Image>();
    fill.set_color(palette::gold);
    fill.set_fill_direction(host::FillDirection::Vertical);
    barlar.push_back(host::ref_to(fill));
    auto& share = line(s, *box, std::string("Oran") + kLetters[i], {x - 10, 64, 110, 34}, "", 24);
    share.object().add<FillPercent>().bar = host::ref_to(fill);
    line(s, *box, std::string("Harf") + kLetters[i], {x, 340, 90, 40}, kLetters[i], 30)
        .set_bold(true);
  }
  auto seyirci_kapat =
      text_button(s, *box, "Kapat", "KAPAT  [Esc]", {250, 396, 200, 56}, palette::action);
  seyirci_kapat.button.shortcuts = {host::keys::kEscape};

  auto& cekil_panel =
      modal(s, root, "CekilPaneli", {290, 200, 700, 300}, "YARIŞMADAN ÇEKİLDİNİZ", box);
  line(s, *box, "Mesaj", {40, 76, 620, 100},
       "Kazandığınız para ekranın altında yazıyor. Tebrikler!", 28);
  auto& cekil_best = add_best_line(s, *box, {40, 168, 620, 36});
  auto cekil_tekrar = text_button(s, *box, "TekrarOyna", "TEKRAR OYNA  [Enter]",
                                  {200, 210, 300, 60}, palette::action);
  cekil_tekrar.button.shortcuts = {host::keys::kReturn};

  auto& kayip_panel = modal(s, root, "KaybettinPaneli", {290, 200, 700, 300}, "OYUN BİTTİ", box);
  auto& txt_kayip_puan = line(s, *box, "Mesaj", {40, 76, 620, 100}, "", 30);
  auto& kayip_best = add_best_line(s, *box, {40, 168, 620, 36});
  auto kayip_tekrar = text_button(s, *box, "TekrarOyna", "TEKRAR OYNA  [Enter]",
                                  {200, 210, 300, 60}, palette::action);
  kayip_tekrar.button.shortcuts = {host::keys::kReturn};

  // Above the panels: sound can be switched off whatever is open.
  add_speaker(s, root, {736, 64, 56, 56});

  // The manager object and its controller, wired to everything above.
  manager.add<soru>();
  auto& game = manager.add<yonetici2>();
  auto& audio_source = manager.add<host::AudioSource>();
  manager.add<CountdownPacer>().game = host::ref_to(game);
  marker.game = host::ref_to(game);

  game.soru_txt = host::ref_to(question);
  game.sorua_txt = host::ref_to(boxes[0].label);
  game.sorub_txt = host::ref_to(boxes[1].label);
  game.soruc_txt = host::ref_to(boxes[2].label);
  game.sorud_txt = host::ref_to(boxes[3].label);
  game.paralar = paralar;
  game.yari_jokr = host::ref_to(jokers.yari.button);
  for (auto& b : boxes) {
    game.cevap_buttonlari.push_back(host::ref_to(b.button));
    auto& check = b.object.add<button_kontrol>();
    b.button.bind(host::ref_to(check), "tikla");
  }
  game.telefon_text = host::ref_to(telefon_text);
  game.telefon_panel = telefon_panel.ref();
  game.telefon_button = host::ref_to(jokers.telefon.button);
  game.seyirci_panel = seyirci_panel.ref();
  game.seyirci_button = host::ref_to(jokers.seyirci.button);
  game.barlar = barlar;
  game.cekiliyorum_pnl = cekil_panel.ref();
  game.txt_puan = host::ref_to(winnings);
  game.cekiliyorum_button = host::ref_to(jokers.cekil.button);
  game.kayipettin_pnl = kayip_panel.ref();
  game.txt_kayip_puan = host::ref_to(txt_kayip_puan);
  game.timer_bar = host::ref_to(bar);
  game.timer_txt = host::ref_to(timer_txt);
  game.ahh = {"ahh"};
  game.alkis = {"alkis1"};
  for (int level = 1; level <= 12; ++level)
    game.alkislar.push_back({"alkis" + std::to_string(level)});
  game.telefon = {"telefon"};

  auto self = host::ref_to(game);
  jokers.yari.button.bind(self, "yari_jokeri");
  jokers.telefon.button.bind(self, "telefon_jokeri");
  jokers.seyirci.button.bind(self, "seyirci_jokeri");
  jokers.cekil.button.bind(self, "cekiliyorum_jokeri");
  telefon_kapat.button.bind(self, "telefon_panel_aktiflik");
  seyirci_kapat.button.bind(self, "seyirci_panel_aktiflik");
  cekil_tekrar.button.bind(self, "tekrar_oyna");
  kayip_tekrar.button.bind(self, "tekrar_oyna");

  // After the controller on the same object: each frame it hears what the game has just done.
  auto& cues = manager.add<SoundCues>();
  cues.game = self;
  cues.source = host::ref_to(audio_source);
  cues.kilit = {"kilit"};
  cues.tik = {"tik"};
  cues.sure_doldu = {"sure_doldu"};
  cues.yari = {"yari"};
  cues.seyirci = {"seyirci"};
  cues.garanti = {"garanti"};
  cues.cekil = {"cekil"};
  for (int level : levels::kSafeLevels) {
    cues.safe_levels.emplace_back(level, levels::ladder_label(level) + ::game::kSafeNoticeTail);
  }
  cues.notice = host::ref_to(notice);
  auto& keeper = manager.add<RecordKeeper>();
  keeper.game = self;
  keeper.best_lines = {host::ref_to(kayip_best), host::ref_to(cekil_best)};

  auto& adverts = s.add_object("Reklamlar");
  add_banner(adverts);
  add_interstitial(adverts);
  add_title_animation(title.object());
}

}  // namespace scenes
