// The quiz scene, built top to bottom as the player sees it: title and jokers, countdown,
// question, the four options, the winnings line, the prize ladder, then the panels that cover
// the stage, the pause cover, and the managers. Where each part goes on the screen is decided
// by the rules of quiz_layout.cpp, from the screen's size and density.

#include <array>
#include <string>

#include "ads/BannerReklam.h"
#include "ads/InterstitialReklam.h"
#include "content/soru.h"
#include "game/button_kontrol.h"
#include "game/facts.h"
#include "game/levels.h"
#include "game/yonetici2.h"
#include "host/input/keys.h"
#include "host/widgets/audio_source.h"
#include "host/widgets/grid_layout.h"
#include "host/widgets/layout.h"
#include "host/widgets/pause.h"
#include "scenes/countdown_pacer.h"
#include "scenes/fill_percent.h"
#include "scenes/fill_tint.h"
#include "scenes/keepers.h"
#include "scenes/ladder_marker.h"
#include "scenes/looks.h"
#include "scenes/names.h"
#include "scenes/quiz_layout.h"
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
// Its rows are placed by the layout rules, in the order they are added.
PanelRows modal(host::Scene& s, host::Object& canvas, std::string name, std::string title) {
  auto& panel = s.add_widget(canvas, std::move(name), {0, 0, 10, 10});
  panel.add<host::Image>().set_color(palette::dim);
  panel.rect().set_anchors({});
  auto& frame = s.add_widget(panel, "Kutu", {0, 0, 10, 10});
  framed(frame, palette::panel, host::Shape::Rounded, palette::gold, 3);
  auto& label = text_line(s, frame, "Baslik", std::move(title), 30);
  label.set_color(palette::gold);
  label.set_bold(true);
  panel.set_active(false);
  PanelRows rows;
  rows.panel = &panel;
  rows.box = &frame;
  rows.rows.push_back({&label.object(), 1, 0, 0, &label, 18.0f / 17});
  return rows;
}

// The panel's one control, at its bottom.
std::shared_ptr<OptionBox> panel_button(host::Scene& s, PanelRows& p, std::string name,
                                        std::string caption, std::string key) {
  auto button = std::make_shared<OptionBox>(
      text_button(s, *p.box, std::move(name), std::move(caption), std::move(key), palette::action));
  p.button = button.get();
  return button;
}

host::Label& panel_text(host::Scene& s, PanelRows& p, std::string name, std::string text,
                        float lines, float weight, float scale = 1) {
  auto& label = text_line(s, *p.box, std::move(name), std::move(text), 28);
  p.rows.push_back({&label.object(), lines, 0, weight, &label, scale});
  return label;
}

}  // namespace

void build_quiz_scene(host::Scene& s) {
  // First among the roots: a search by name meets the manager before any renamed button.
  auto& manager = s.add_object(::game::kManagerObject);
  auto& root = canvas(s);
  auto st = std::make_shared<QuizStage>();
  st->root = &root;
  manager.add<soru>();
  auto& game = manager.add<yonetici2>();

  auto& title = text_line(s, root, "Baslik", "BİLGİ YARIŞMASI", 30);
  title.set_color(palette::gold);
  title.set_bold(true);
  title.set_align(host::Align::Left);
  st->title = &title;

  // Jokers, each with its key on it once the player uses a keyboard.
  auto jokers = std::make_shared<Jokers>(Jokers{
      text_button(s, root, "YariJokeri", "50:50", "Y", palette::joker),
      text_button(s, root, "TelefonJokeri", "TELEFON", "T", palette::joker),
      text_button(s, root, "SeyirciJokeri", "SEYİRCİ", "S", palette::joker),
      text_button(s, root, "CekilJokeri", "ÇEKİL", "K", palette::joker),
  });
  st->jokers = {&jokers->yari, &jokers->telefon, &jokers->seyirci, &jokers->cekil};

  // Countdown: the number in a ring, and a bar.
  auto& clock = s.add_widget(root, names::kCountdown, {0, 0, 10, 10});
  framed(clock, palette::box, host::Shape::Rounded, palette::gold, 3, false);
  auto& timer_txt = text_line(s, clock, "Sayi", "15", 44);
  timer_txt.set_bold(true);
  st->clock = &clock;
  st->timer = &timer_txt;
  auto& bar_object = s.add_widget(root, "SureCubugu", {0, 0, 10, 10});
  auto& bar = bar_object.add<host::Image>();
  bar.set_fill_direction(host::FillDirection::Horizontal);
  bar.raycast_target = false;
  bar_object.add<FillTint>();
  st->bar = &bar_object;

  auto question = std::make_shared<QuestionBox>(question_box(s, root, names::kQuestion));
  st->question = question.get();

  // The four options; the grid sizes its cells once at start, the layout places the boxes.
  auto& answers = s.add_widget(root, "Cevaplar", {40, 362, 880, 200});
  auto& grid = answers.add<host::GridLayout>();
  grid.constraint = host::GridConstraint::FixedColumnCount;
  grid.set_constraint_count(2);
  grid.spacing = {24, 20};
  add_answer_grid_sizing(answers);
  st->answers = &answers;
  auto boxes = std::make_shared<std::array<OptionBox, 4>>(std::array<OptionBox, 4>{
      option_box(s, answers, "Cevap_A", "A"),
      option_box(s, answers, "Cevap_B", "B"),
      option_box(s, answers, "Cevap_C", "C"),
      option_box(s, answers, "Cevap_D", "D"),
  });
  for (std::size_t i = 0; i < boxes->size(); ++i) {
    (*boxes)[i].button.shortcuts.push_back(std::to_string(i + 1));
    auto look = (*boxes)[i].object.get<OptionLook>();
    look->checking = [g = host::ref_to(game)] { return g && g->answer_check_running(); };
    look->game_over = [g = host::ref_to(game)] { return g && g->ended(); };
    st->options[i] = &(*boxes)[i];
  }

  // A first game's one line of how to answer, under the options it speaks of (HowToPlay).
  auto& how_to = text_line(s, root, names::kHowToPlay, "", 14);
  how_to.set_color(palette::frame);
  how_to.object().set_active(false);
  st->how_to = &how_to;

  auto& winnings = text_line(s, root, "Kazanc", "", 28);
  winnings.set_color(palette::gold);
  winnings.set_bold(true);
  st->winnings = &winnings;
  // A safe amount reached: a notice over the winnings line for a moment.
  auto& notice_object = s.add_widget(root, "Garanti", {0, 0, 10, 10});
  framed(notice_object, palette::panel, host::Shape::Rounded, palette::gold, 3, false);
  auto& notice = notice_object.add<host::Label>();
  notice.set_color(palette::gold);
  notice.set_bold(true);
  st->notice = &notice;

  // The prize ladder, level 1 at the bottom; safe amounts in gold. Where the screen is short
  // it folds into a strip that opens on a tap.
  auto& ladder = s.add_widget(root, "Odul", {0, 0, 10, 10});
  auto& ladder_image = framed(ladder, palette::ladder, host::Shape::Rounded, palette::frame, 2);
  auto& ladder_button = ladder.add<host::Button>();
  ladder_button.target_image = host::ref_to(ladder_image);
  auto& strip = ladder.add<LadderStrip>();
  strip.game = host::ref_to(game);
  ladder_button.bind(host::ref_to(strip), "ac_kapa");
  st->ladder = &strip;
  auto& marker_object = s.add_widget(ladder, "Isik", {0, 0, 10, 10});
  // Dark enough that gold, white and the level numbers read on it.
  framed(marker_object, {0.62f, 0.30f, 0.0f, 0.6f}, host::Shape::Hexagon, host::colors::clear, 0,
         false);
  auto& marker = marker_object.add<LadderMarker>();
  strip.marker = marker_object.ref();
  std::vector<host::Ref<host::Label>> paralar;
  for (int level = 1; level <= levels::kLast; ++level) {
    auto& entry = s.add_widget(ladder, "Seviye" + std::to_string(level), {0, 0, 10, 10});
    const bool safe = levels::is_safe(level);
    // The amount is the ladder label the game colours; the level number stays as it is.
    auto& amount = entry.add<host::Label>();
    amount.set_text(levels::ladder_label(level));
    amount.set_align(host::Align::Right);
    amount.set_color(safe ? palette::gold : host::colors::white);
    amount.set_bold(safe);
    auto& number = text_line(s, entry, "No", std::to_string(level), 24);
    number.set_align(host::Align::Left);
    number.set_color(palette::frame);
    number.object().rect().set_anchors({{0, 0}, {0.3f, 1}, 4, 0, 0, 0});
    paralar.push_back(host::ref_to(amount));
    marker.entries.push_back(entry.ref());
    marker.numbers.push_back(host::ref_to(number));
    strip.entries.push_back(entry.ref());
    st->ladder_amounts.push_back(&amount);
    st->ladder_numbers.push_back(&number);
  }

  // Panels, later ones above earlier ones: a loss must show over an open joker panel.
  auto telefon = modal(s, root, names::kPhonePanel, "TELEFON JOKERİ");
  auto& telefon_text = panel_text(s, telefon, names::kMessage, "", 3, 1);
  auto telefon_kapat = std::make_shared<OptionBox>(
      text_button(s, *telefon.box, "Kapat", "KAPAT", host::keys::kEscape, palette::action));
  telefon.button = telefon_kapat.get();
  telefon.beside_options = true;

  auto seyirci = modal(s, root, names::kAudiencePanel, "SEYİRCİ JOKERİ");
  // The bars do not add up to a whole: each is how many thought that option right.
  panel_text(s, seyirci, "Aciklama", "Her şıkkı doğru bulan seyircilerin oranı", 1, 0.2f, 0.85f);
  auto& columns = s.add_widget(*seyirci.box, "Cubuklar", {0, 0, 10, 10});
  seyirci.rows.push_back({&columns, 0, 90, 1});
  st->bars = &columns;
  std::vector<host::Ref<host::Image>> barlar;
  constexpr std::array<const char*, 4> kLetters{"A", "B", "C", "D"};
  for (const char* letter : kLetters) {
    auto& share = text_line(s, columns, std::string("Oran") + letter, "", 24);
    auto& well = s.add_widget(columns, std::string("Sutun") + letter, {0, 0, 10, 10});
    framed(well, palette::box, host::Shape::Rectangle, palette::frame, 2);
    auto& fill_object = s.add_widget(well, "Cubuk", {0, 0, 10, 10});
    fill_object.rect().set_anchors({{0, 0}, {1, 1}, 4, 4, 4, 4});
    auto& fill = fill_object.add<host::Image>();
    fill.set_color(palette::gold);
    fill.set_fill_direction(host::FillDirection::Vertical);
    barlar.push_back(host::ref_to(fill));
    share.object().add<FillPercent>().bar = host::ref_to(fill);
    auto& mark = text_line(s, columns, std::string("Harf") + letter, letter, 30);
    mark.set_bold(true);
    st->bar_columns.push_back({&share.object(), &well, &mark.object()});
  }
  auto seyirci_kapat = std::make_shared<OptionBox>(
      text_button(s, *seyirci.box, "Kapat", "KAPAT", host::keys::kEscape, palette::action));
  seyirci.button = seyirci_kapat.get();
  seyirci.beside_options = true;

  auto cekil = modal(s, root, names::kWalkAwayPanel, "YARIŞMADAN ÇEKİLDİNİZ");
  auto& cekil_amount = panel_text(s, cekil, "Tutar", "", 1, 0, 1.15f);
  cekil_amount.set_bold(true);
  auto& walk_away = cekil_amount.object().add<WalkAwayAmount>();
  walk_away.game = host::ref_to(game);
  walk_away.message = host::ref_to(panel_text(s, cekil, names::kMessage, "", 2, 1));
  auto& cekil_best = panel_text(s, cekil, "EnIyi", "", 1, 0.3f, 0.85f);
  cekil_best.set_color(palette::gold);
  auto cekil_tekrar = panel_button(s, cekil, "TekrarOyna", "TEKRAR OYNA", host::keys::kReturn);
  cekil.over_options = true;

  auto kayip = modal(s, root, names::kLossPanel, "OYUN BİTTİ");
  // One line each at least: where room is short the panel shrinks rather than cover the board.
  auto& txt_kayip_puan = panel_text(s, kayip, names::kMessage, "", 1, 1);
  auto& dogru_txt = panel_text(s, kayip, "DogruCevap", "", 1, 1);
  auto& kayip_best = panel_text(s, kayip, "EnIyi", "", 1, 0.3f, 0.85f);
  kayip_best.set_color(palette::gold);
  auto kayip_tekrar = panel_button(s, kayip, "TekrarOyna", "TEKRAR OYNA", host::keys::kReturn);
  kayip.over_options = true;
  kayip.keeps_board = true;  // the pick and the right option stay in sight
  // Lighter than the joker panels: the board behind shows the right option lit.
  kayip.panel->get<host::Image>()->set_color({0, 0, 0.05f, 0.6f});

  // Above the panels: sound can be switched off whatever is open.
  st->speaker = &add_speaker(s, root);

  // Paused: over everything, until a tap or a key.
  const PauseCover pause = pause_cover(s, root);
  st->pause = &pause.object;
  st->pause_title = &pause.title;
  st->pause_text = &pause.text;

  st->panels = {telefon, seyirci, cekil, kayip};
  auto& layout = root.add<host::Layout>();
  add_quiz_layout(layout, st);
  // The boxes the stage points to live as long as its rules.
  st->keep = {jokers, question, boxes, telefon_kapat, seyirci_kapat, cekil_tekrar, kayip_tekrar};

  // The manager object and its controller, wired to everything above.
  auto& audio_source = manager.add<host::AudioSource>();
  manager.add<CountdownPacer>().game = host::ref_to(game);
  marker.game = host::ref_to(game);

  game.soru_txt = host::ref_to(question->label);
  game.sorua_txt = host::ref_to((*boxes)[0].label);
  game.sorub_txt = host::ref_to((*boxes)[1].label);
  game.soruc_txt = host::ref_to((*boxes)[2].label);
  game.sorud_txt = host::ref_to((*boxes)[3].label);
  game.paralar = paralar;
  game.yari_jokr = host::ref_to(jokers->yari.button);
  for (auto& b : *boxes) {
    game.cevap_buttonlari.push_back(host::ref_to(b.button));
    auto& check = b.object.add<button_kontrol>();
    // The locked-in look first: it locks only a tap the check will take.
    b.button.bind(b.object.get<OptionLook>(), "kilitle");
    b.button.bind(host::ref_to(check), "tikla");
  }
  game.telefon_text = host::ref_to(telefon_text);
  game.telefon_panel = telefon.panel->ref();
  game.telefon_button = host::ref_to(jokers->telefon.button);
  game.seyirci_panel = seyirci.panel->ref();
  game.seyirci_button = host::ref_to(jokers->seyirci.button);
  game.barlar = barlar;
  game.cekiliyorum_pnl = cekil.panel->ref();
  game.txt_puan = host::ref_to(winnings);
  game.cekiliyorum_button = host::ref_to(jokers->cekil.button);
  game.kayipettin_pnl = kayip.panel->ref();
  game.txt_kayip_puan = host::ref_to(txt_kayip_puan);
  game.dogru_cevap_txt = host::ref_to(dogru_txt);
  game.timer_bar = host::ref_to(bar);
  game.timer_txt = host::ref_to(timer_txt);
  game.ahh = {"ahh"};
  game.alkis = {"alkis1"};
  for (int level = 1; level <= 12; ++level)
    game.alkislar.push_back({"alkis" + std::to_string(level)});
  game.telefon = {"telefon"};

  auto self = host::ref_to(game);
  jokers->yari.button.bind(self, "yari_jokeri");
  jokers->telefon.button.bind(self, "telefon_jokeri");
  jokers->seyirci.button.bind(self, "seyirci_jokeri");
  jokers->cekil.button.bind(self, "cekiliyorum_jokeri");
  telefon_kapat->button.bind(self, "telefon_panel_aktiflik");
  seyirci_kapat->button.bind(self, "seyirci_panel_aktiflik");
  cekil_tekrar->button.bind(self, "tekrar_oyna");
  kayip_tekrar->button.bind(self, "tekrar_oyna");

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
  auto& how_to_play = manager.add<HowToPlay>();
  how_to_play.game = self;
  how_to_play.line = host::ref_to(how_to);
  auto& keeper = manager.add<RecordKeeper>();
  keeper.game = self;
  keeper.best_lines = {host::ref_to(kayip_best), host::ref_to(cekil_best)};
  keeper.plain_amounts = true;  // beside "KAZANDIĞINIZ PARA: 1000"

  auto& adverts = s.add_object("Reklamlar");
  add_banner(adverts);
  add_interstitial(adverts);
  add_title_animation(title.object());
}

}  // namespace scenes
