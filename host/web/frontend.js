// The page side of the browser front-end: starts the module on the page's canvas, hands it
// pointer, key, size and visibility events, runs its frames on requestAnimationFrame only while
// it wants them, keeps the screen-reader mirror and live region, and starts sound on the first
// touch. It knows nothing of the game: the module decides what a tap or a key does.
//
// The page provides #stage > canvas, #mirror, #live, #message and #splash; yarisma.js defines
// createYarisma. window.yarisma.state() is a read-only query of what is shown, for tests.
(function () {
  'use strict';

  const canvas = document.getElementById('canvas');
  const stage = document.getElementById('stage');
  const mirror = document.getElementById('mirror');
  const live = document.getElementById('live');
  const message = document.getElementById('message');

  // The page's own picture until the game's first frame is drawn.
  function endSplash() {
    const splash = document.getElementById('splash');
    if (splash) splash.remove();
  }

  function say(text) {
    message.textContent = text;
    message.hidden = false;
  }

  // The module throws and catches its errors by WebAssembly's own exceptions (Chrome 95,
  // Firefox 100, Safari 15.2 on); this one-function module with a try block tells an older engine.
  const nativeExceptions = () =>
    WebAssembly.validate(new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1,
                                         0, 10, 7, 1, 5, 0, 6, 64, 11, 11]));
  if (typeof WebAssembly !== 'object' || typeof createYarisma !== 'function' ||
      !nativeExceptions()) {
    say('Bu tarayıcı oyunu çalıştıramıyor: WebAssembly gerekir. Güncel bir tarayıcıyla açın.');
    return;
  }

  // The window's key names, by the key's place on the keyboard: a Turkish layout's I key is
  // still "I", and the keypad's digits are digits.
  function keyName(e) {
    const code = e.code || '';
    if (/^Key[A-Z]$/.test(code)) return code.slice(3);
    if (/^(Digit|Numpad)[0-9]$/.test(code)) return code.slice(-1);
    if (/^F[0-9]{1,2}$/.test(code)) return code;
    switch (code) {
      case 'Enter':
      case 'NumpadEnter':
        return 'Return';
      case 'Escape':
        return 'Escape';
      case 'Space':
        return 'Space';
      case 'Backspace':
        return 'Backspace';
      case 'ArrowUp':
        return 'Up';
      case 'ArrowDown':
        return 'Down';
      case 'ArrowLeft':
        return 'Left';
      case 'ArrowRight':
        return 'Right';
      default:
        return e.key === 'GoBack' || e.key === 'BrowserBack' ? 'Escape' : '';
    }
  }

  const audio = { context: null, clips: {} };

  function start(module) {
    let scheduled = false;
    let timer = 0;
    let firstFrame = true;
    let stopped = false;

    // Frames only while something changes: the module says when it next has work.
    function tick(now) {
      scheduled = false;
      const next = module._yarisma_frame(now);
      if (firstFrame) {
        firstFrame = false;
        performance.mark('yarisma-first-frame');
        endSplash();
      }
      if (next < 0) {
        stop();
      } else if (next <= 1 / 60) {
        wake();
      } else if (Number.isFinite(next)) {
        clearTimeout(timer);
        timer = setTimeout(wake, next * 1000);
      }
    }
    function wake() {
      if (scheduled || stopped || document.hidden) return;
      scheduled = true;
      requestAnimationFrame(tick);
    }
    module.wake = wake;
    function stop() {
      // The game asked to quit; a page cannot close itself unless it opened itself.
      stopped = true;
      window.close();
      say('Oyun kapandı. Yeniden oynamak için dokunun.');
      message.addEventListener('click', () => location.reload(), { once: true });
    }

    function resize() {
      const r = stage.getBoundingClientRect();
      module._yarisma_resize(r.width, r.height, window.devicePixelRatio || 1);
      wake();
    }

    function firstTouch() {
      if (audio.context === null) {
        const Context = window.AudioContext || window.webkitAudioContext;
        try {
          audio.context = new Context();
          audio.context.resume().catch(() => {});
        } catch (e) {
          audio.context = false;
          console.info('yarisma: no sound (' + e + ')');
        }
        if (audio.context) module._yarisma_first_touch();
      }
    }

    function pointer(phase) {
      return (e) => {
        if (phase === 0) firstTouch();
        const r = canvas.getBoundingClientRect();
        module._yarisma_pointer(phase, e.pointerId, e.clientX - r.left, e.clientY - r.top);
        e.preventDefault();
        wake();
      };
    }
    canvas.addEventListener('pointerdown', pointer(0));
    canvas.addEventListener('pointerup', pointer(1));
    canvas.addEventListener('pointercancel', pointer(2));
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());

    document.addEventListener('keydown', (e) => {
      if (e.repeat || e.ctrlKey || e.altKey || e.metaKey) return;
      // On a mirrored button, Enter and Space press that button, as a screen reader does.
      if (e.target instanceof HTMLButtonElement && mirror.contains(e.target)) return;
      const name = keyName(e);
      if (name === '') return;
      // A key the player did not press (the Android package's back key, sent in by its
      // activity) may not start sound: the context it made would stay suspended for good.
      if (e.isTrusted) firstTouch();
      module.ccall('yarisma_key', null, ['string'], [name]);
      e.preventDefault();
      wake();
    });

    document.addEventListener('visibilitychange', () => {
      module._yarisma_hidden(document.hidden ? 1 : 0);
      if (!document.hidden) wake();
    });
    window.addEventListener('pagehide', () => module._yarisma_hidden(1));
    window.addEventListener('pageshow', () => {
      module._yarisma_hidden(document.hidden ? 1 : 0);
      wake();
    });

    // The mirror: one real button for each tappable widget, over the widget, invisible; a
    // screen reader finds them by touch as well as in order.
    module.onMirror = (buttons) => {
      const kept = new Map();
      for (const b of mirror.children) kept.set(b.dataset.name, b);
      const origin = canvas.getBoundingClientRect();
      buttons.forEach((widget, index) => {
        let b = kept.get(widget.name);
        kept.delete(widget.name);
        if (!b) {
          b = document.createElement('button');
          b.type = 'button';
          b.dataset.name = widget.name;
          b.addEventListener('click', () => {
            firstTouch();
            module._yarisma_tap_mirrored(Number(b.dataset.index));
            wake();
          });
        }
        b.dataset.index = String(index);
        b.textContent = widget.label;
        const [x, y, w, h] = widget.rect;
        b.style.left = origin.left + x + 'px';
        b.style.top = origin.top + y + 'px';
        b.style.width = w + 'px';
        b.style.height = h + 'px';
        mirror.appendChild(b);  // in the order shown; moves a kept one into place
      });
      for (const gone of kept.values()) gone.remove();
    };
    module.onAnnounce = (text) => {
      live.textContent = text;
    };

    // The state query names the right option: only a page its tests opened has it (they set
    // window.yarismaTestHooks before the page's scripts run), never the page a player opens.
    const hooks = {
      upper: (culture, text) =>
        module.ccall('yarisma_upper', 'string', ['string', 'string'], [culture, text]),
    };
    if (window.yarismaTestHooks === true) {
      hooks.state = () => JSON.parse(module.UTF8ToString(module._yarisma_state()));
    }
    window.yarisma = Object.freeze(hooks);

    new ResizeObserver(resize).observe(stage);
    window.addEventListener('orientationchange', resize);
    module._yarisma_hidden(document.hidden ? 1 : 0);
    resize();
  }

  // Desynchronized: a frame's drawing reaches the screen without the page's whole canvas
  // being handed to the compositor again, a third of the main thread's cost of a small change.
  const ctx2d = canvas.getContext('2d', { alpha: false, desynchronized: true });
  // The canvas takes its size and its pixels while the module compiles, so that the first
  // frame does not wait for them; the module keeps this size when it is the one it wants, and
  // lays its first scene out for it.
  const firstSize = (() => {
    const r = stage.getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    canvas.width = Math.max(1, Math.round(r.width * ratio));
    canvas.height = Math.max(1, Math.round(r.height * ratio));
    ctx2d.fillRect(0, 0, canvas.width, canvas.height);
    return { width: r.width, height: r.height, ratio: ratio };
  })();
  // The first touch of the page's storage opens it, a millisecond the game's start would wait
  // for; opened here it overlaps the compiling. A storage that cannot be opened is the game's
  // to report, later.
  try {
    void window.localStorage.length;
  } catch (e) {}
  const fonts = document.fonts
    ? Promise.all([document.fonts.load('20px "Yarisma Sans"'),
                   document.fonts.load('bold 20px "Yarisma Sans"')]).catch(() => {})
    : Promise.resolve();
  // The page began compiling the module early; if it could not (a host that does not send
  // application/wasm), the loader fetches and compiles it itself.
  function instantiateWasm(imports, receive) {
    window.yarismaModule
      .then((compiled) =>
        WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled)))
      .catch((e) => {
        console.info('yarisma: compiling the module late (' + e + ')');
        return fetch('yarisma.wasm')
          .then((response) => response.arrayBuffer())
          .then((bytes) => WebAssembly.instantiate(bytes, imports))
          .then((result) => receive(result.instance, result.module));
      })
      .catch(failed);
    return {};
  }
  // main is called here, not by the loader, whose end-of-main exit unwinds by a thrown value.
  const options = { ctx2d: ctx2d, audio: audio, canvas: canvas, firstSize: firstSize,
                    noInitialRun: true };
  if (window.yarismaModule) options.instantiateWasm = instantiateWasm;
  function failed(e) {
    console.error('yarisma: the game cannot start (' + e + ')');
    say('Oyun başlatılamadı. Sayfayı yenileyin.');
  }
  // The module compiles while the fonts arrive; the first frame needs both.
  const running = createYarisma(options).then((module) => {
    module._main(0, 0);
    return module;
  });
  Promise.all([running, fonts])
    .then(([module]) => start(module))
    .catch(failed);
})();
