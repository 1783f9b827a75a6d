// The window front-end on the demo stage, through SDL's own event queue and pixels.

#include "host/sdl/frontend.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "host/core/engine.h"
#include "host/sdl/desktop_font.h"
#include "host/sdl/fonts.h"
#include "host/sdl/handles.h"
#include "host/sdl/painter.h"
#include "host/sdl/png.h"
#include "host/sdl/sdl_audio.h"
#include "host/sdl/startup_error.h"
#include "host/sdl/text_cache.h"
#include "host/widgets/label.h"
#include "host/widgets/text_fit.h"
#include "tests/app/demo_scene.h"
#include "tests/support/fake_ads.h"

namespace {

using host::Rect;
using host::Vec2;
using host::sdl::Frontend;

Vec2 centre(Rect r) {
  return {r.x + r.w / 2, r.y + r.h / 2};
}

class FrontendTest : public ::testing::Test {
 protected:
  FrontendTest() { demo::register_scenes(engine.scenes()); }
  ~FrontendTest() override {
    frontend.reset();
    host::sdl::release_sdl();
  }

  void open(int w, int h, bool offscreen = false, float dpi = 160) {
    frontend.reset();
    frontend = std::make_unique<Frontend>(engine, host::sdl::Display{w, h, false, offscreen, dpi},
                                          host::sdl::platform_fonts);
    engine.load_scene_now(demo::kStage);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // the window's own start-up events
  }
  void frame() {
    frontend->pump_events();
    frontend->frame(1.0f / 60);
  }
  demo::Tally& tally() { return *engine.find("Canvas")->get<demo::Tally>(); }
  Vec2 on_window(Vec2 canvas) const { return frontend->window_view().to_window(canvas); }

  static void mouse(Uint32 type, Vec2 at, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = static_cast<int>(at.x);
    e.button.y = static_cast<int>(at.y);
    SDL_PushEvent(&e);
  }
  void click(Vec2 canvas) {
    mouse(SDL_MOUSEBUTTONDOWN, on_window(canvas));
    mouse(SDL_MOUSEBUTTONUP, on_window(canvas));
  }
  void touch(Vec2 canvas, int w, int h) {
    const Vec2 p = on_window(canvas);
    for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
      SDL_Event e{};
      e.type = type;
      e.tfinger.fingerId = 7;
      e.tfinger.x = p.x / static_cast<float>(w);
      e.tfinger.y = p.y / static_cast<float>(h);
      SDL_PushEvent(&e);
    }
  }
  static void key(SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    SDL_PushEvent(&e);
  }

  std::unique_ptr<support::FakeAdNetwork> made = std::make_unique<support::FakeAdNetwork>();
  support::FakeAdNetwork& network = *made;
  host::Engine engine{std::move(made)};
  std::unique_ptr<Frontend> frontend;
};

TEST_F(FrontendTest, ClicksAndTouchesReachTheButtonUnderThemAtAnyDensity) {
  struct Size {
    int w, h;
    float dpi;
  };
  for (Size size : {Size{1280, 720, 160}, Size{2560, 1440, 320}, Size{1920, 1080, 240}}) {
    SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
    open(size.w, size.h, false, size.dpi);
    EXPECT_FLOAT_EQ(engine.viewport().width, 1280);  // the same screen in dp
    EXPECT_FLOAT_EQ(engine.viewport().height, 720);
    click(centre(demo::kHexagon));
    frame();
    EXPECT_EQ(tally().a, 1);

    touch(centre(demo::kRounded), size.w, size.h);
    // SDL's mouse copy of the same touch must not tap a second time.
    mouse(SDL_MOUSEBUTTONDOWN, on_window(centre(demo::kRounded)), SDL_TOUCH_MOUSEID);
    mouse(SDL_MOUSEBUTTONUP, on_window(centre(demo::kRounded)), SDL_TOUCH_MOUSEID);
    frame();
    EXPECT_EQ(tally().b, 1);

    // Pressed on one button and let go over another: no tap, as with any button.
    mouse(SDL_MOUSEBUTTONDOWN, on_window(centre(demo::kHexagon)));
    mouse(SDL_MOUSEBUTTONUP, on_window(centre(demo::kRounded)));
    frame();
    EXPECT_EQ(tally().a, 1);
    EXPECT_EQ(tally().b, 1);
  }
}

TEST_F(FrontendTest, LosingFocusPausesUntilAKeyOrATapThatDoesNothingElse) {
  open(1280, 720);
  auto window_event = [](Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
  };
  window_event(SDL_WINDOWEVENT_FOCUS_LOST);
  frame();
  EXPECT_TRUE(engine.paused());
  EXPECT_TRUE(frontend->paused());
  click(centre(demo::kHexagon));  // resumes only
  frame();
  EXPECT_FALSE(engine.paused());
  EXPECT_EQ(tally().a, 0);
  key(SDLK_p);  // P pauses, and the next key resumes without pressing anything
  frame();
  EXPECT_TRUE(engine.paused());
  key(SDLK_a);
  frame();
  EXPECT_FALSE(engine.paused());
  EXPECT_EQ(tally().a, 0);
  key(SDLK_a);
  frame();
  EXPECT_EQ(tally().a, 1);
}

TEST_F(FrontendTest, KeysTapTheButtonThatListsThem) {
  open(1280, 720);
  key(SDLK_a);
  key(SDLK_a, 1);  // held down: SDL's repeats are not new presses
  key(SDLK_KP_2);  // the keypad's digits are digits
  frame();
  EXPECT_EQ(tally().a, 1);
  EXPECT_EQ(tally().b, 1);

  key(SDLK_o);
  frame();
  EXPECT_EQ(tally().panel_opened, 1);
  key(SDLK_a);  // covered by the panel
  key(SDLK_ESCAPE);
  frame();
  EXPECT_EQ(tally().a, 1);
  EXPECT_FALSE(engine.find("Panel"));
}

TEST_F(FrontendTest, AnInterstitialHoldsTheGameStillUntilItIsClosed) {
  struct Close {
    const char* how;
    bool by_key;
  };
  for (Close close : {Close{"Escape", true}, Close{"the X", false}}) {
    SCOPED_TRACE(close.how);
    open(1280, 720);
    auto ad = network.make_interstitial("test");
    network.load(*ad, {});
    network.arrive_all();
    network.show(*ad);
    ASSERT_TRUE(network.shown_interstitial());

    const long before = engine.clock().frame();
    click(centre(demo::kHexagon));  // under the cover: goes to the advert, not the game
    key(SDLK_a);
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_TRUE(frontend->paused());
    EXPECT_EQ(engine.clock().frame(), before);

    if (close.by_key) {
      key(SDLK_ESCAPE);
    } else {
      click(centre(host::sdl::interstitial_close(engine.viewport())));
    }
    frame();
    EXPECT_FALSE(network.shown_interstitial());
    EXPECT_EQ(engine.clock().frame(), before + 1);  // the frame that closed it runs again
    EXPECT_EQ(tally().a, 0);  // what was pressed under the cover never reaches the game
  }
}

// Pixels of a picture of the stage, read back from the PNG the front-end writes.
class Picture {
 public:
  explicit Picture(const std::string& path) : surface_(host::sdl::load_png(path)) {}
  bool loaded() const { return surface_ != nullptr; }
  int w() const { return surface_->w; }
  int h() const { return surface_->h; }
  SDL_Color at(float x, float y) const {
    const int px = static_cast<int>(x), py = static_cast<int>(y);
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + py * surface_->pitch;
    SDL_Color c{};
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[px], surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
  bool same(Vec2 a, Vec2 b) const {
    const SDL_Color x = at(a.x, a.y), y = at(b.x, b.y);
    return x.r == y.r && x.g == y.g && x.b == y.b;
  }
  bool near(Vec2 p, host::Color expected) const {
    const SDL_Color c = at(p.x, p.y);
    auto close = [](Uint8 got, float want) { return std::abs(got - want * 255) < 6; };
    return close(c.r, expected.r) && close(c.g, expected.g) && close(c.b, expected.b);
  }

 private:
  host::sdl::SurfacePtr surface_;
};

std::string temp_png(const char* name) {
  return (std::filesystem::temp_directory_path() / name).string();
}

constexpr host::Color kBox{0.04f, 0.09f, 0.32f, 1};
constexpr host::Color kFrame{0.55f, 0.68f, 0.95f, 1};
constexpr host::Color kGold{1.0f, 0.78f, 0.18f, 1};

TEST_F(FrontendTest, DrawsEachShapeItsFrameAndItsFillWhereTheSceneSays) {
  open(1280, 720, true);
  frame();
  const std::string path = temp_png("yarisma_stage.png");
  frontend->save_png(path);
  Picture p(path);
  ASSERT_TRUE(p.loaded());
  ASSERT_EQ(p.w(), 1280);
  ASSERT_EQ(p.h(), 720);

  const Rect hex = demo::kHexagon, round = demo::kRounded;
  EXPECT_TRUE(p.near({hex.x + 60, hex.y + 20}, kBox));
  // The pointed end leaves the corner to the stage, as beside the box.
  EXPECT_TRUE(p.same({hex.x + 3, hex.y + 3}, {hex.x - 4, hex.y + 3}));
  EXPECT_TRUE(p.near({hex.x + 200, hex.y + 1}, kFrame));  // the frame runs along the top edge
  EXPECT_TRUE(p.near({round.x + 40, round.y + 20}, kBox));
  EXPECT_TRUE(p.same({round.x + 1, round.y + 1}, {round.x - 4, round.y + 1}));  // cut off

  const Rect bar = demo::kQuarterBar, column = demo::kThirdColumn;
  EXPECT_TRUE(p.near({bar.x + bar.w * 0.2f, bar.y + bar.h / 2}, kGold));
  EXPECT_FALSE(p.near({bar.x + bar.w * 0.3f, bar.y + bar.h / 2}, kGold));
  EXPECT_TRUE(p.near({column.x + column.w / 2, column.y + column.h * 0.7f}, kGold));
  EXPECT_FALSE(p.near({column.x + column.w / 2, column.y + column.h * 0.6f}, kGold));

  // The caption: white letters somewhere in the box's middle band.
  int white = 0;
  for (float x = hex.x; x < hex.x + hex.w; ++x) white += p.at(x, hex.y + hex.h / 2).r > 200;
  EXPECT_GT(white, 3);

  // The hidden panel is not drawn; once opened it covers the boxes below it.
  const Vec2 inside_panel{demo::kPanel.x + 30, demo::kPanel.y + 150};
  EXPECT_FALSE(p.near(inside_panel, {0.06f, 0.12f, 0.40f, 1}));
  frontend->press_key("O");
  frame();
  frontend->save_png(path);
  EXPECT_TRUE(Picture(path).near(inside_panel, {0.06f, 0.12f, 0.40f, 1}));
  std::filesystem::remove(path);
}

// The window's own pixels, as the last frame left them (drawn whole or in part).
std::vector<Uint32> window_pixels() {
  SDL_Window* window = nullptr;
  for (Uint32 id = 1; window == nullptr && id < 64; ++id) window = SDL_GetWindowFromID(id);
  SDL_Surface* s = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
  if (s == nullptr || s->format->BytesPerPixel != 4) return {};
  std::vector<Uint32> out;
  for (int y = 0; y < s->h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    out.insert(out.end(), row, row + s->w);
  }
  return out;
}

TEST_F(FrontendTest, AFrameDrawnInPartIsTheWholeFrameWithTheBannerOverIt) {
  // Only what changed is drawn again, and the banner only where that meets it; what it leaves
  // must be the picture a whole frame draws, under the banner and away from it.
  open(1280, 720);
  auto banner = network.make_banner("test", host::AdSize::banner(), host::AdPosition::Top);
  network.load(*banner, {});
  network.arrive_all();
  frame();
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"a button moved under the banner",
       [&] {
         engine.find("A")->rect().set_offset({380, -190});
       }},
      {"a text away from it",
       [&] { engine.find("B")->get_in_children<host::Label>()->set_text("B: Van"); }},
      {"the button back from under it",
       [&] {
         engine.find("A")->rect().set_offset({0, 0});
       }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.what);
    c.change();
    const long drawn = frontend->frames_drawn();
    frame();
    ASSERT_EQ(frontend->frames_drawn(), drawn + 1);
    const std::vector<Uint32> in_part = window_pixels();
    frontend->redraw();  // nothing changed since: the whole frame
    const std::vector<Uint32> whole = window_pixels();
    ASSERT_FALSE(whole.empty());
    EXPECT_TRUE(in_part == whole);
  }
}

TEST_F(FrontendTest, ADenserScreenDrawsTheSameCanvasWithMorePixels) {
  open(2560, 1440, true, 320);
  frame();
  const std::string path = temp_png("yarisma_dense.png");
  frontend->save_png(path);
  Picture p(path);
  ASSERT_TRUE(p.loaded());
  ASSERT_EQ(p.w(), 2560);
  EXPECT_FLOAT_EQ(frontend->window_view().scale, 2);
  const Vec2 box = on_window({demo::kHexagon.x + 60, demo::kHexagon.y + 20});
  EXPECT_TRUE(p.near(box, kBox));
  std::filesystem::remove(path);
}

TEST_F(FrontendTest, TextIsRenderedOnceWhileItStaysTheSameAndForgottenWhenGone) {
  open(1280, 720, true);
  auto& cache = frontend->text();
  frame();
  const long first = cache.renders();
  EXPECT_GT(first, 0);
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(cache.renders(), first);

  engine.find("A")->get_in_children<host::Label>()->set_text("A: Ağrı");
  frame();
  EXPECT_EQ(cache.renders(), first + 1);
  {
    auto label = engine.find("A")->get_in_children<host::Label>();
    auto faded = label->color();
    faded.a = 0.5f;  // a fade is applied when drawn
    label->set_color(faded);
  }
  frame();
  EXPECT_EQ(cache.renders(), first + 1);

  const std::size_t shown = cache.size();
  engine.find("A")->set_active(false);
  frame();
  // Forgotten after that many drawings; a frame that changes nothing draws nothing.
  for (long i = 0; i < host::sdl::TextCache::kKeepFrames; ++i) frontend->redraw();
  EXPECT_LT(cache.size(), shown);
}

TEST_F(FrontendTest, TextStillShownIsKeptThroughFramesDrawnInPart) {
  // A countdown draws only its bar and number for many seconds; the question, the options and
  // the ladder beside them are still on screen, and the next whole frame must not make them again.
  open(1280, 720);
  auto& cache = frontend->text();
  frame();
  const long first = cache.renders();
  auto b = engine.find("B")->get_in_children<host::Label>();
  for (long i = 0; i <= host::sdl::TextCache::kKeepFrames; ++i) {
    b->set_text(i % 2 == 0 ? "B: Van" : "B: Muş");
    frame();
  }
  EXPECT_EQ(cache.renders(), first + 2);
  frontend->redraw();  // whole
  EXPECT_EQ(cache.renders(), first + 2) << "texts still shown were made again";
}

TEST_F(FrontendTest, ALongQuestionShrinksUntilItFitsItsBox) {
  open(1280, 720, true);
  const std::string question =
      "Türkiye’nin “en uzun” nehri olan Kızılırmak, Sivas’taki Kızıldağ’dan doğup Karadeniz’e "
      "dökülürken hangi illerin topraklarından geçerek yaklaşık 1355 kilometre yol alır?";
  ASSERT_GE(question.size(), 171u);
  auto& cache = frontend->text();
  const auto* roomy = cache.get({.text = question, .size = 30, .box_w = 800, .box_h = 200});
  ASSERT_NE(roomy, nullptr);
  EXPECT_EQ(roomy->size, 30);
  EXPECT_LE(roomy->h, 200);
  const auto* tight = cache.get({.text = question, .size = 30, .box_w = 800, .box_h = 70});
  ASSERT_NE(tight, nullptr);
  EXPECT_LT(tight->size, 30);
  EXPECT_LE(tight->w, 800);
  EXPECT_LE(tight->h, 70);
}

TEST(Fonts, BothWaysToTheDesktopFontGiveEveryTurkishLetter) {
  ASSERT_EQ(TTF_Init(), 0);
  for (const auto& files : {host::sdl::platform_fonts(), host::sdl::fontconfig_fonts()}) {
    SCOPED_TRACE(files.regular);
    host::sdl::Fonts fonts(files);
    EXPECT_EQ(fonts.missing_letters(), "");
    EXPECT_FALSE(files.bold.empty());
  }
  TTF_Quit();
}

// The layout rules are checked with host::EstimatedMeasure; it must never be narrower than the
// window's font draws, or a text the tests pass would not fit on screen.
TEST(Fonts, TheHeadlessMeasureIsNeverNarrowerThanTheFont) {
  ASSERT_EQ(TTF_Init(), 0);
  {
    host::sdl::Fonts fonts(host::sdl::platform_fonts());
    const host::EstimatedMeasure estimate;
    const char* texts[] = {"Daha dün işe başlayıp herkese akıl vermeye kalkan gence",
                           "KAZANDIĞINIZ PARA: 1000000",
                           "ŞÜPHELENENLER",
                           "İĞNE ÇÖP ÜZÜM",
                           "“Ayağını yorganına göre uzat” …",
                           "✓ DOĞRU ✗ YANLIŞ",
                           "50:50 [Y]"};
    for (int size : {12, 16, 24, 40}) {
      for (bool bold : {false, true}) {
        for (const char* text : texts) {
          int w = 0, h = 0;
          TTF_SizeUTF8(&fonts.at(size, bold), text, &w, &h);
          EXPECT_GE(estimate.width(text, static_cast<float>(size), bold), static_cast<float>(w))
              << text << " at " << size << (bold ? " bold" : "");
          EXPECT_LE(estimate.width(text, static_cast<float>(size), bold), w * 1.1f + 2)
              << text << " at " << size << (bold ? " bold" : "") << ": too wide to be useful";
        }
        EXPECT_GE(estimate.line_height(static_cast<float>(size)),
                  static_cast<float>(TTF_FontLineSkip(&fonts.at(size, bold))) - 1);
      }
    }
  }
  TTF_Quit();
}

TEST(Fonts, ADesktopWithoutFontsSaysWhatToInstall) {
  const auto config = std::filesystem::temp_directory_path() / "yarisma_no_fonts.conf";
  std::ofstream(config) << "<?xml version=\"1.0\"?><fontconfig></fontconfig>\n";
  setenv("FONTCONFIG_FILE", config.c_str(), 1);
  try {
    host::sdl::fontconfig_fonts();
    ADD_FAILURE() << "found a font in an empty configuration";
  } catch (const host::sdl::StartupError& e) {
    EXPECT_EQ(std::string(e.what()),
              "no font with Turkish letters found (looked for DejaVu Sans); install "
              "fonts-dejavu-core, or pass --font FILE.ttf");
  }
  unsetenv("FONTCONFIG_FILE");
  std::filesystem::remove(config);
}

// Plain tones under the names the checks below play, so that the window's sound is tested on a
// bank of its own, not on the game's clips.
std::shared_ptr<const host::SoundBank> tones() {
  auto bank = std::make_shared<host::SoundBank>();
  auto tone = [rate = bank->rate](float seconds) {
    return [rate, seconds] {
      std::vector<std::int16_t> s(static_cast<std::size_t>(seconds * static_cast<float>(rate)));
      for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] = static_cast<std::int16_t>(3000 * std::sin(0.1 * static_cast<double>(i)));
      }
      return s;
    };
  };
  bank->clips = {{"telefon", tone(3.2f), 1},
                 {"seyirci", tone(3), 1},
                 {"zafer", tone(3.6f), 1},
                 {"alkis1", tone(1.6f), 0}};
  return bank;
}

TEST(Audio, PlaysTheBanksClipsAndFallsSilentWithOneLineWithoutADevice) {
  {
    // Gone while its clips are still being made: the maker stops, nothing waits on it.
    host::Log log;
    host::sdl::SdlAudio audio(log, tones());
    audio.open();
  }
  {
    host::Log log;
    const auto bank = tones();
    host::sdl::SdlAudio audio(log, bank);  // the dummy driver of the test environment
    for (const auto& clip : bank->clips) audio.play({clip.name}, 0.5f);
    EXPECT_FALSE(audio.silent());
    EXPECT_TRUE(log.lines().empty());
    audio.stop_all();
    EXPECT_EQ(audio.voices_playing(), 0);
    // The ring is cut short on its own; the murmur plays on until everything is stopped.
    audio.play({"telefon"}, 1);
    audio.play({"seyirci"}, 1);
    EXPECT_EQ(audio.voices_playing(), 2);
    audio.stop({"telefon"});
    EXPECT_EQ(audio.voices_playing(), 1);
    audio.stop_all();
    EXPECT_EQ(audio.voices_playing(), 0);
    // The device rests only in silence, and the next clip wakes it.
    audio.play({"zafer"}, 1);
    EXPECT_GT(audio.sounding_for(), 3.0f);
    audio.rest();
    EXPECT_EQ(audio.voices_playing(), 1);
    audio.stop_all();
    audio.rest();
    EXPECT_EQ(audio.sounding_for(), 0.0f);
    audio.play({"zafer"}, 1);
    EXPECT_EQ(audio.voices_playing(), 1);
    audio.stop_all();
    audio.play({"zil"}, 1);
    audio.play({"zil"}, 1);
    ASSERT_EQ(log.lines().size(), 1u);  // the unknown clip, once
    EXPECT_EQ(log.lines().front().text, "no sound clip named 'zil'");
  }
  const char* was = std::getenv("SDL_AUDIODRIVER");
  const std::string driver = was != nullptr ? was : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    host::Log log;
    host::sdl::SdlAudio audio(log, tones());
    audio.open();
    audio.play({"alkis1"}, 1);
    EXPECT_TRUE(audio.silent());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines().front().text.find("the game plays silent"), std::string::npos);
  }
  setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
  host::sdl::release_sdl();
}

}  // namespace

namespace {

TEST_F(FrontendTest, DrawsOnlyWhenThePictureChanged) {
  open(640, 360, true);
  frame();
  const long drawn = frontend->frames_drawn();
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(frontend->frames_drawn(), drawn) << "a still picture was drawn again";
  engine.find("A")->get_in_children<host::Label>()->set_text("A: Ağrı");
  frame();
  EXPECT_EQ(frontend->frames_drawn(), drawn + 1);
  // Nothing is due on the still stage: the wait ends when input comes, and not before.
  EXPECT_EQ(engine.next_frame_in(), host::Engine::kNever);
  // With no input to wait for, the wait is one sleep, not SDL's look at its queue each
  // millisecond.
  rusage before{}, after{};
  getrusage(RUSAGE_THREAD, &before);
  EXPECT_GE(frontend->wait_for_next_frame(0, 0.3), 0.3);
  getrusage(RUSAGE_THREAD, &after);
  EXPECT_LT(after.ru_nvcsw - before.ru_nvcsw, 10) << "woke for nothing";
  const auto cpu_ms = [](const rusage& u) {
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 +
           (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
  };
  EXPECT_LT(cpu_ms(after) - cpu_ms(before), 30) << "spun instead of sleeping";
  std::thread typist([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    key(SDLK_a);  // the key of button A: a tap, due at once
  });
  const double waited = frontend->wait_for_next_frame(0);
  typist.join();
  EXPECT_GE(waited, 0.19);
  EXPECT_EQ(engine.next_frame_in(), 0);
}

}  // namespace

namespace {

// A gold bar with a half-transparent label on it, under a dim over the whole canvas, and a
// second, lighter dim above that: what lies under them must look as if each were blended.
void veiled(host::Scene& s) {
  auto& root = s.add_widget("Canvas", {0, 0, 1280, 720});
  root.add<host::Image>().set_color({0.1f, 0.2f, 0.5f, 1});
  s.add_widget(root, "Bar", {100, 100, 400, 100}).add<host::Image>().set_color(kGold);
  auto& see_through = s.add_widget(root, "Glass", {100, 300, 400, 100}).add<host::Image>();
  see_through.set_color({1, 1, 1, 0.5f});
  s.add_widget(root, "Dim", {0, 0, 1280, 720}).add<host::Image>().set_color({0, 0, 0.05f, 0.78f});
  s.add_widget(root, "Box", {700, 100, 300, 300}).add<host::Image>().set_color(kBox);
  s.add_widget(root, "Haze", {0, 0, 1280, 720}).add<host::Image>().set_color({1, 1, 1, 0.2f});
}

// An opaque panel with framed boxes on it, over a stage with things wholly and partly under it:
// the window leaves out what the panel paints over, and nothing of the stage may show through.
void covered(host::Scene& s) {
  constexpr host::Color stage{0.9f, 0.1f, 0.1f, 1}, under{0.1f, 0.9f, 0.1f, 1};
  auto& root = s.add_widget("Canvas", {0, 0, 1280, 720});
  root.add<host::Image>().set_color(stage);
  s.add_widget(root, "Hidden", {500, 250, 200, 100}).add<host::Image>().set_color(under);
  auto& words = s.add_widget(root, "Words", {450, 400, 300, 60}).add<host::Label>();
  words.set_text("Altında kalan yazı");
  words.set_color({1, 1, 1, 1});
  s.add_widget(root, "Edge", {20, 200, 300, 200}).add<host::Image>().set_color(under);
  auto& panel = s.add_widget(root, "Panel", {100.3f, 60.6f, 1080.2f, 600.4f}).add<host::Image>();
  panel.set_shape(host::Shape::Rounded);
  panel.set_color(kBox);
  panel.set_outline(kGold);
  panel.set_outline_width(3);
  // Framed boxes, big enough to hide what is under them, at every fraction of a pixel: where a
  // frame's edge and the body meet, a pixel may be left to what lies below.
  for (int i = 0; i < 24; ++i) {
    const float f = static_cast<float>(i) / 24;
    auto& bar = s.add_widget(root, "Bar" + std::to_string(i),
                             {130 + (i % 6) * 170 + f, 90 + (i / 6) * 140 + f, 160 + f, 125 - f})
                    .add<host::Image>();
    bar.set_color(kBox);
    bar.set_outline({0.6f, 0.7f, 1, 1});
    bar.set_outline_width(1 + 2 * f);
  }
}

TEST_F(FrontendTest, WhatAnOpaquePanelHidesNeverShowsThroughIt) {
  engine.scenes().add("Covered", covered);
  // The same canvas at several densities, so that edges fall on pixels and between them.
  for (auto [w, h] : {std::pair{1280, 720}, {853, 480}, {480, 270}, {711, 400}, {1913, 1076}}) {
    open(w, h, true, 160.0f * static_cast<float>(w) / 1280);
    engine.load_scene_now("Covered");
    frame();
    const std::string path = temp_png("yarisma_covered.png");
    frontend->save_png(path);
    Picture p(path);
    ASSERT_TRUE(p.loaded());
    const float k = static_cast<float>(w) / 1280;
    // Inside the panel, clear of its rounded corners: only the panel's and the boxes' colours.
    int leaks = 0;
    for (float y = 80 * k; y < 640 * k; y += 1) {
      for (float x = 120 * k; x < 1160 * k; x += 1) {
        const SDL_Color c = p.at(x, y);
        if ((c.r > 150 && c.g < 60) || (c.g > 150 && c.r < 60)) ++leaks;
      }
    }
    EXPECT_EQ(leaks, 0) << w << "x" << h;
    EXPECT_TRUE(p.near({50 * k, 300 * k}, {0.1f, 0.9f, 0.1f, 1}));  // what is left of the edge
    std::filesystem::remove(path);
  }
}

TEST_F(FrontendTest, WhatLiesUnderADimLooksBlendedWithIt) {
  engine.scenes().add("Veiled", veiled);
  open(1280, 720, true);
  engine.load_scene_now("Veiled");
  frame();
  const std::string path = temp_png("yarisma_veiled.png");
  frontend->save_png(path);
  Picture p(path);
  ASSERT_TRUE(p.loaded());
  auto over = [](host::Color under, host::Color veil) {
    auto mix = [&](float u, float v) { return u * (1 - veil.a) + v * veil.a; };
    return host::Color{mix(under.r, veil.r), mix(under.g, veil.g), mix(under.b, veil.b), 1};
  };
  const host::Color dim{0, 0, 0.05f, 0.78f}, haze{1, 1, 1, 0.2f};
  const host::Color stage{0.1f, 0.2f, 0.5f, 1};
  EXPECT_TRUE(p.near({300, 150}, over(over(kGold, dim), haze)));  // under both
  EXPECT_TRUE(p.near({300, 350}, over(over(over(stage, {1, 1, 1, 0.5f}), dim), haze)));
  EXPECT_TRUE(p.near({50, 600}, over(over(stage, dim), haze)));
  EXPECT_TRUE(p.near({850, 250}, over(kBox, haze)));  // above the dim, under the haze
  std::filesystem::remove(path);
}

}  // namespace
