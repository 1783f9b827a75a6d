#include "scenes/screen_reader.h"

#include <string_view>
#include <vector>

#include "game/facts.h"
#include "game/levels.h"
#include "game/yonetici2.h"
#include "host/core/scene.h"
#include "host/widgets/label.h"
#include "scenes/keepers.h"
#include "scenes/names.h"
#include "scenes/stage.h"

namespace scenes {

namespace {

using host::ReadPart;
using host::ReadRole;

// A letter or a digit: ASCII, or the lead byte of a Latin (Turkish) letter beyond it.
bool letter_byte(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == 0xC3 ||
         u == 0xC4 || u == 0xC5;
}

// A mark such as "✓" is for the eye: the words are read from the first letter on.
std::string words(std::string_view text) {
  std::size_t first = 0;
  while (first < text.size() && !letter_byte(text[first])) ++first;
  std::size_t end = text.size();
  while (end > first && text[end - 1] == ' ') --end;
  return std::string(text.substr(first, end - first));
}

// Two lines read as two sentences.
void add_sentence(std::string& said, std::string_view line) {
  if (line.empty()) return;
  if (!said.empty()) {
    const char last = said.back();
    said += last == '.' || last == '!' || last == '?' || last == ':' ? " " : ". ";
  }
  said += line;
}

std::string text_of(const host::Ref<host::Label>& label) {
  return label ? label->text() : std::string();
}

// A button's words: its caption without the key hint that is only for the eye.
std::string caption_of(host::Object& o) {
  if (auto hint = o.get_in_children<stage::KeyHint>()) return hint->caption;
  if (auto label = o.get_in_children<host::Label>()) return words(label->text());
  return {};
}

ReadPart part(std::string id, ReadRole role, std::string text, host::Object* where = nullptr) {
  ReadPart p;
  p.id = std::move(id);
  p.role = role;
  p.text = std::move(text);
  if (where != nullptr && where->active_in_hierarchy()) p.where = where->ref();
  return p;
}

ReadPart button_part(std::string id, host::Button& button, std::string text) {
  ReadPart p = part(std::move(id), ReadRole::Button, std::move(text), &button.object());
  p.button = host::ref_to(button);
  p.disabled = !button.interactable;
  return p;
}

// The sound switch, wherever a scene put it: its state is in its name as well.
void add_speaker(host::Engine& engine, std::vector<ReadPart>& parts) {
  auto speaker = engine.find("Ses");
  if (!speaker || !speaker->get<MuteButton>() || !speaker->active_in_hierarchy()) return;
  auto button = speaker->get<host::Button>();
  if (!button) return;
  ReadPart p = button_part("Ses", *button, engine.muted() ? "Ses kapalı" : "Ses açık");
  p.role = ReadRole::Toggle;
  p.on = !engine.muted();
  parts.push_back(std::move(p));
}

// The audience's shares, each beside its letter: "A yüzde 71, B yüzde 7, …".
std::string shares(host::Object& columns) {
  std::string out;
  for (const auto& child : columns.children()) {
    const std::string_view name = child->name();
    if (name.substr(0, 4) != "Oran") continue;
    auto label = child->get<host::Label>();
    if (!label) continue;
    if (!out.empty()) out += ", ";
    out += std::string(name.substr(4)) + " yüzde " + words(label->text());
  }
  return out;
}

// A box's contents as they stand, parents before children: its lines, its buttons; its title
// ("Baslik") is the dialog's own name.
ReadPart box_part(host::Object& box, const std::string& id) {
  ReadPart dialog = part(id, ReadRole::Dialog, "", &box);
  host::for_each_shown_in(box, [&](host::Object& o) {
    if (&o == &box) return host::Walk::Into;
    const std::string child = id + '/' + o.name();
    if (auto button = o.get<host::Button>()) {
      dialog.items.push_back(button_part(child, *button, caption_of(o)));
      return host::Walk::Past;
    }
    if (o.name() == "Cubuklar") {
      dialog.items.push_back(part(child, ReadRole::Text, shares(o), &o));
      return host::Walk::Past;
    }
    if (auto label = o.get<host::Label>(); label && !label->text().empty()) {
      if (o.name() == "Baslik" && dialog.text.empty()) {
        dialog.text = label->text();
      } else {
        dialog.items.push_back(part(child, ReadRole::Text, label->text(), &o));
      }
    }
    return host::Walk::Into;
  });
  return dialog;
}

// What a box says when it opens, and after that only the lines that change.
void say_lines(const ReadPart& box, const std::string& title, bool opened,
               const std::map<std::string, std::string>& before,
               std::map<std::string, std::string>& now, host::Reading& out) {
  std::string said = opened ? title : std::string();
  for (const ReadPart& item : box.items) {
    if (item.role != ReadRole::Text) continue;
    now[item.id] = item.text;
    auto it = before.find(item.id);
    if (opened || it == before.end() || it->second != item.text) add_sentence(said, item.text);
  }
  if (!said.empty()) out.say.push_back(std::move(said));
}

}  // namespace

host::Reading ScreenReader::read(host::Engine& engine) {
  host::Reading out;
  Seen now;
  const host::Scene* scene = engine.scene();
  now.scene = scene != nullptr ? scene->path() : std::string();
  now.load = engine.scene_loads();
  // A new game is news even when it draws the question the last one began with.
  if (now.scene != seen_.scene || now.load != seen_.load) seen_ = Seen{};
  if (now.scene == ::game::kWinScene) {
    read_win(engine, out, now);
  } else {
    read_quiz(engine, out, now);
  }
  seen_ = std::move(now);
  return out;
}

void ScreenReader::read_quiz(host::Engine& engine, host::Reading& out, Seen& now) {
  auto manager = engine.find(::game::kManagerObject);
  auto game = manager ? manager->get<yonetici2>() : host::Ref<yonetici2>{};
  if (!game) return;
  auto& parts = out.parts;
  const bool in_play = levels::in_play(game->hangi);
  now.level = game->hangi;

  // The question first, then its options: a new one takes the focus.
  now.question = text_of(game->soru_txt);
  if (game->soru_txt) {
    parts.push_back(
        part(names::kQuestion, ReadRole::Heading, now.question, &game->soru_txt->object()));
  }
  std::string verdict_line;
  for (const auto& button : game->cevap_buttonlari) {
    if (!button) continue;
    auto look = button->object().get<stage::OptionLook>();
    if (!look || !look->text) continue;
    const std::string option = look->letter + ": " + look->text->text();
    // An option the 50:50 joker cleared is no longer one to choose.
    if (!look->text->text().empty()) {
      parts.push_back(button_part("Cevap_" + look->letter, *button, option));
    }
    if (look->badge && look->badge->active_in_hierarchy()) {
      const std::string word = words(text_of(look->badge->get<host::Label>()));
      now.verdict = look->letter + word;
      verdict_line = word + ". " + option;
    }
  }

  for (const auto& joker :
       {game->yari_jokr, game->telefon_button, game->seyirci_button, game->cekiliyorum_button}) {
    if (joker)
      parts.push_back(button_part(joker->object().name(), *joker, caption_of(joker->object())));
  }

  now.winnings = text_of(game->txt_puan);
  std::string level_line;
  if (in_play) {
    level_line =
        std::to_string(game->hangi) + ". soru, " + levels::ladder_label(game->hangi) + " için";
  }
  if (game->txt_puan) {
    std::string line = level_line;
    add_sentence(line, now.winnings);
    parts.push_back(part("Kazanc", ReadRole::Text, line, &game->txt_puan->object()));
  }

  now.seconds = text_of(game->timer_txt);
  if (game->timer_txt) {
    parts.push_back(part(names::kCountdown, ReadRole::Status, "Kalan süre " + now.seconds,
                         game->timer_txt->object().parent()));
  }

  if (!game->paralar.empty() && game->paralar.front()) {
    ReadPart ladder =
        part("Odul", ReadRole::List, "Ödül merdiveni", game->paralar.front()->object().parent());
    for (int level = static_cast<int>(game->paralar.size()); level >= 1; --level) {
      const auto& amount = game->paralar[static_cast<std::size_t>(level - 1)];
      if (!amount) continue;
      // The entry's own text may fold the level in ("12 · 1.000.000"); the rung is the game's.
      std::string text = std::to_string(level) + ". soru: " + levels::ladder_label(level);
      if (levels::is_safe(level)) text += ::game::kSafeNoticeTail;
      ReadPart item =
          part("Odul/" + std::to_string(level), ReadRole::Item, text, &amount->object());
      item.on = level == game->hangi;
      ladder.items.push_back(std::move(item));
    }
    parts.push_back(std::move(ladder));
  }
  add_speaker(engine, parts);

  // The panel on top covers the board; later panels stand above earlier ones.
  host::Object* panel = nullptr;
  for (const auto& p :
       {game->telefon_panel, game->seyirci_panel, game->cekiliyorum_pnl, game->kayipettin_pnl}) {
    if (p && p->active_in_hierarchy()) panel = &p.get();
  }
  ReadPart dialog;
  if (panel != nullptr) {
    auto box = panel->children().empty() ? nullptr : panel->children().front().get();
    dialog = box_part(box != nullptr ? *box : *panel, panel->name());
    now.dialog = panel->name();
  }

  // The news, in the order the screen shows it.
  const bool over = game->ended();
  if (!over && !now.verdict.empty() && now.verdict != seen_.verdict) {
    out.say.push_back(verdict_line);
  }
  if (!seen_.winnings.empty() && now.winnings != seen_.winnings) out.say.push_back(now.winnings);
  if (auto notice = engine.find("Garanti"); notice && notice->active_in_hierarchy()) {
    now.notice = text_of(notice->get<host::Label>());
    if (now.notice != seen_.notice && !now.notice.empty()) out.say.push_back(now.notice);
  }
  if (in_play && (now.level != seen_.level || now.question != seen_.question)) {
    out.say.push_back(level_line + ": " + now.question);
    out.focus = names::kQuestion;
  }
  // Said once, after the question it comes with; it is not a part to come back to.
  if (auto how_to = engine.find(names::kHowToPlay); how_to && how_to->active_in_hierarchy()) {
    now.how_to = true;
    if (!seen_.how_to) out.say.push_back(text_of(how_to->get<host::Label>()));
  }
  if (!now.dialog.empty()) {
    say_lines(dialog, dialog.text, now.dialog != seen_.dialog, seen_.lines, now.lines, out);
    // The sound switch stands above every panel: it is read with the panel, after its controls.
    if (!parts.empty() && parts.back().role == ReadRole::Toggle) {
      dialog.items.push_back(std::move(parts.back()));
      parts.pop_back();
    }
    parts.push_back(std::move(dialog));
  } else if (!over && now.seconds != seen_.seconds && !game->answer_check_running() &&
             (now.seconds == "30" || now.seconds == "10" || now.seconds == "5")) {
    out.say.push_back("Kalan süre " + now.seconds);
  }
}

void ScreenReader::read_win(host::Engine& engine, host::Reading& out, Seen& now) {
  auto title = engine.find(names::kWinTitle);
  if (!title || !title->parent()) return;
  // The win screen's box read as a page of its own: its title a heading, its lines, its buttons.
  ReadPart box = box_part(*title->parent(), "Kazandiniz");
  std::erase_if(box.items,
                [&](const ReadPart& p) { return p.id == box.id + '/' + names::kWinTitle; });
  const std::string heading = text_of(title->get<host::Label>());
  out.parts.push_back(part(names::kWinTitle, ReadRole::Heading, heading, &title.get()));
  out.parts.insert(out.parts.end(), box.items.begin(), box.items.end());
  add_speaker(engine, out.parts);
  now.dialog = box.id;
  const bool opened = seen_.dialog != now.dialog;
  say_lines(box, heading, opened, seen_.lines, now.lines, out);
  if (opened) out.focus = names::kWinTitle;
}

}  // namespace scenes
