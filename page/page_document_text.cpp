// The descent page as it is served at "/": its markup, its style and its script, in reading order.
// No piece may pass 16,380 bytes, the most MSVC takes in one literal.
#include "page/page_document_text.h"

namespace tarnwick::page {
namespace {

// The delimiter html in R"html( is needed because the text holds a bracket followed by a quote, as
// in media="(prefers-color-scheme: dark)", which would end a plain raw string there. The two
// theme-color values repeat --bg of kStyle, dark and light, so a change to one needs the other.
// no-referrer keeps the page's address, whose query can carry the key, out of Referer headers. The
// empty data: icon spares a separate favicon request, which Judge has no route for, and relies on
// data: in the policy's img-src. Nothing may follow the style tag here: it would join the
// element's text but not its hash.
constexpr char kTop[] = R"html(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="color-scheme" content="dark light">
<meta name="theme-color" content="#05080c" media="(prefers-color-scheme: dark)">
<meta name="theme-color" content="#f3f5f7" media="(prefers-color-scheme: light)">
<meta name="referrer" content="no-referrer">
<title>Tarnwick</title>
<link rel="icon" href="data:,">
<style>)html";

// Dark for a cockpit at night, light where the reader asks for it; the picture's inks mean what
// the window's do (background, text, path, grid, passed, warning).
constexpr char kStyle[] = R"css(
:root {
  --bg: #05080c;
  --panel: #0d141c;
  --edge: #1b2733;
  --text: #e9eff5;
  --muted: #8ea3b6;
  --warning: #ffb23e;
  --cue-bg: #ffb23e;
  --cue-text: #120c00;
  --notice-bg: #2a0b0b;
  --notice-edge: #ff6a5a;
  --notice-text: #ffe3df;
  --on: #4fd08a;
  --ink-window: #081018;
  --ink-text: #d5e0ea;
  --ink-path: #41c9ff;
  --ink-grid: #2c3a48;
  --ink-passed: #5f6e7c;
  --ink-warning: #ffb23e;
  --gap: clamp(6px, 1.2vmin, 12px);
  --label: clamp(0.8rem, 0.55rem + 1.1vmin, 1.15rem);
  --value: clamp(1.6rem, 0.9rem + 3.6vmin, 3.2rem);
  --status: clamp(1.6rem, 1rem + 3vmin, 2.8rem);
  --cue: clamp(1.2rem, 0.8rem + 2.4vmin, 2.2rem);
  color-scheme: dark;
}
@media (prefers-color-scheme: light) {
  :root {
    --bg: #f3f5f7;
    --panel: #ffffff;
    --edge: #d5dce3;
    --text: #0b1520;
    --muted: #4f6172;
    --warning: #a80000;
    --cue-bg: #ffc233;
    --cue-text: #161000;
    --notice-bg: #b00000;
    --notice-edge: #6e0000;
    --notice-text: #ffffff;
    --on: #137a3f;
    --ink-window: #ffffff;
    --ink-text: #0b1520;
    --ink-path: #0063b1;
    --ink-grid: #c3ccd5;
    --ink-passed: #7d8893;
    --ink-warning: #b00000;
    color-scheme: light;
  }
}

* { box-sizing: border-box; }
[hidden] { display: none !important; }
html, body { margin: 0; height: 100%; background: var(--bg); color: var(--text); }
body {
  font: 400 1rem/1.25 system-ui, -apple-system, "Segoe UI", Roboto, "Helvetica Neue", Arial,
        sans-serif;
  -webkit-text-size-adjust: 100%;
  text-size-adjust: 100%;
}

/* One column filling the screen; the picture takes what the figures leave. */
main {
  display: flex;
  flex-direction: column;
  gap: var(--gap);
  height: 100vh;
  height: 100dvh;
  max-width: 1600px;
  margin: 0 auto;
  padding: var(--gap);
  padding-right: calc(var(--gap) + env(safe-area-inset-right));
  padding-bottom: calc(var(--gap) + env(safe-area-inset-bottom));
  padding-left: calc(var(--gap) + env(safe-area-inset-left));
  overflow: auto;
}

/* The top bar; a cue covers it, so that nothing below moves when one comes or goes. */
header {
  position: relative;
  flex: none;
  display: flex;
  align-items: center;
  justify-content: space-between;
  gap: var(--gap);
  min-height: calc(var(--cue) * 1.8 + 8px); /* a cue's line, or two of a long one */
}
.brand {
  font-weight: 700;
  letter-spacing: 0.08em;
  text-transform: uppercase;
  font-size: var(--label);
  color: var(--muted);
}
.sound {
  font: inherit;
  font-size: var(--label);
  color: var(--muted);
  background: transparent;
  border: 1px solid var(--edge);
  border-radius: 999px;
  padding: 0.35em 0.9em;
  cursor: pointer;
}
.sound.on { color: var(--on); border-color: currentColor; }
.cue-region { position: absolute; inset: 0; pointer-events: none; }
.cue {
  margin: 0;
  min-height: 100%;
  display: flex;
  align-items: center;
  justify-content: center;
  text-align: center;
  padding: 4px 12px;
  border-radius: 10px;
  background: var(--cue-bg);
  color: var(--cue-text);
  font-size: var(--cue);
  font-weight: 800;
  line-height: 1.2;
  box-shadow: 0 0 0 2px var(--bg), 0 0 0 4px var(--cue-bg);
}
.cue.long { font-size: calc(var(--cue) * 0.8); line-height: 1.1; }
.cue.onset { animation: onset 0.9s ease-out; }
@keyframes onset {
  0%, 40% { filter: brightness(1.6); }
  100% { filter: none; }
}

/* The plan's status: the most prominent line, two lines' room whatever it says. */
.status-region { flex: none; }
.status {
  margin: 0;
  display: flex;
  align-items: center;
  min-height: calc(var(--status) * 0.62 * 1.15 * 2 + 12px);
  padding: 4px 0 4px 14px;
  border-left: 6px solid var(--edge);
  font-size: var(--status);
  font-weight: 750;
  line-height: 1.15;
  overflow-wrap: anywhere;
}
.status.long { font-size: calc(var(--status) * 0.62); }
.status.warning {
  color: var(--warning);
  border-left-color: var(--warning);
  border-left-style: double;
  border-left-width: 9px;
}

/* The figures: a label small and muted, its value large. */
.figures { flex: none; display: flex; flex-direction: column; gap: var(--gap); }
dl { margin: 0; display: grid; gap: var(--gap); }
.plan { grid-template-columns: repeat(2, minmax(0, 1fr)); }
.classic { grid-template-columns: repeat(3, minmax(0, 1fr)); }
/* Four across where the screen is wide, two where it stands upright. */
@media (min-width: 640px) and (min-aspect-ratio: 1/1), (min-width: 1000px) {
  .plan { grid-template-columns: repeat(4, minmax(0, 1fr)); }
}
/* The classic labels are long: room for the lines they take in a third of the width, so that
   nothing moves when they come. */
.classic dt { min-height: 2.4em; }
@media (max-width: 639.98px) {
  .classic dt { min-height: 3.6em; }
}
@media (min-width: 1000px) {
  .classic dt { min-height: 1.2em; }
}
.figure {
  display: flex;
  flex-direction: column;
  justify-content: space-between;
  min-width: 0;
  padding: 0.3em 0.6em 0.35em;
  background: var(--panel);
  border: 1px solid var(--edge);
  border-radius: 8px;
}
.classic .figure { background: transparent; }
dt {
  min-height: 1.2em;
  font-size: var(--label);
  color: var(--muted);
  line-height: 1.2;
  overflow-wrap: anywhere;
}
dd {
  margin: 0;
  display: flex;
  align-items: flex-end;
  min-height: calc(var(--value) * 1.27); /* a number, or two lines of words */
  font-size: var(--value);
  font-weight: 650;
  line-height: 1.15;
  font-variant-numeric: tabular-nums;
  overflow-wrap: anywhere;
  white-space: nowrap; /* a number read in two pieces is read wrong */
}
dd.words { font-size: calc(var(--value) * 0.55); line-height: 1.15; white-space: normal; }
/* Three across, a number of seven characters (-2000.0) still fits its tile on a phone: a third
   of the width less the gaps, the tile's padding and its edges, in the widest digits there are. */
.classic dd {
  font-size: min(var(--value), calc((min(100vw, 1600px) - 4 * var(--gap)) / 15 - 0.3rem));
}
dd:empty::before { content: "\2013"; content: "\2013" / ""; color: var(--muted); font-weight: 400; }

/* The picture: the server draws it at this box's size; its inks take the theme's colours. */
.picture {
  position: relative;
  flex: 1 1 auto;
  min-height: 120px;
  background: var(--ink-window);
  border: 1px solid var(--edge);
  border-radius: 8px;
  overflow: hidden;
}
.picture > svg { position: absolute; inset: 0; width: 100%; height: 100%; display: block; }
.picture svg {
  font-family: ui-monospace, Menlo, "DejaVu Sans Mono", "Liberation Mono", "Courier New",
               monospace;
}
.picture .ink-window { --ink: var(--ink-window); }
.picture .ink-text { --ink: var(--ink-text); }
.picture .ink-path { --ink: var(--ink-path); }
.picture .ink-grid { --ink: var(--ink-grid); }
.picture .ink-passed { --ink: var(--ink-passed); }
.picture .ink-warning { --ink: var(--ink-warning); }
.picture line { stroke: var(--ink); fill: none; }
.picture .ring { stroke: var(--ink); fill: none; stroke-width: 2.5px; }
.picture .aircraft, .picture text { fill: var(--ink); stroke: none; }

/* The link to the simulator: a filled mark while following, a ring while not. */
footer {
  flex: none;
  display: flex;
  flex-wrap: wrap;
  align-items: baseline;
  column-gap: 0.8em;
  min-height: calc(var(--label) * 1.25);
  font-size: var(--label);
  color: var(--muted);
}
.link { display: inline-flex; align-items: baseline; gap: 0.45em; color: var(--text); }
.link::before {
  content: "";
  width: 0.7em;
  height: 0.7em;
  border-radius: 50%;
  border: 2px solid var(--muted);
  align-self: center;
}
.link.following::before { background: var(--on); border-color: var(--on); }
.link:empty::before { display: none; }
.detail { overflow-wrap: anywhere; }

/* Tarnwick not answering, or the key changed: said over the figures, which stay, dimmed. */
.notice-region {
  position: fixed;
  left: 0;
  right: 0;
  top: 38%;
  display: flex;
  justify-content: center;
  padding: 0 16px;
  pointer-events: none;
  z-index: 2;
}
.notice {
  margin: 0;
  max-width: 36rem;
  padding: 0.7em 1em;
  background: var(--notice-bg);
  color: var(--notice-text);
  border: 3px solid var(--notice-edge);
  border-radius: 12px;
  font-size: var(--cue);
  font-weight: 800;
  text-align: center;
  box-shadow: 0 12px 40px rgb(0 0 0 / 0.5);
}
main.stale .dims, main.ended .dims {
  opacity: 0.3;
  filter: grayscale(1);
  transition: opacity 0.3s;
}

@media (prefers-reduced-motion: reduce) {
  .cue.long { font-size: calc(var(--cue) * 0.8); line-height: 1.1; }
.cue.onset { animation: none; }
  main.stale .dims, main.ended .dims { transition: none; }
}
)css";

// The script finds its elements by the ids written here; a renamed id gives it null, and it throws
// where that element is first used. It runs as soon as it is parsed, so it must come after the
// markup it looks up. Both lists start empty and the script fills them with blank figures before
// it measures the picture. The live regions are wrappers that stay while the paragraphs inside are
// hidden and shown, so that screen readers notice the change. The notice lies outside every dims
// element and stays bright when the rest fades. The policy's hashes admit no onclick or style
// attributes here.
constexpr char kMiddle[] = R"html(</style>
</head>
<body>
<main id="page">
  <header>
    <span class="brand" aria-hidden="true">Tarnwick</span>
    <button type="button" id="sound" class="sound">Tap for sound</button>
    <div class="cue-region dims" aria-live="assertive" aria-atomic="true">
      <p id="cue" class="cue" hidden></p>
    </div>
  </header>
  <div class="status-region dims" role="status" aria-atomic="true">
    <p id="status" class="status">Waiting for Tarnwick</p>
  </div>
  <section class="figures dims" aria-label="Figures">
    <dl id="plan" class="plan" aria-label="Descent plan"></dl>
    <dl id="classic" class="classic" aria-label="Classic figures"></dl>
  </section>
  <div id="picture" class="picture dims"></div>
  <footer class="dims">
    <span id="link" class="link"></span>
    <span id="detail" class="detail" hidden></span>
  </footer>
  <div class="notice-region" role="alert" aria-atomic="true">
    <p id="notice" class="notice" hidden></p>
  </div>
</main>
<script>)html";

// Reads the event stream and shows it; sends nothing but the stream's GET.
constexpr char kScript[] = R"js(
"use strict";
(() => {
  // ms without an event before "not answering": a beat comes every 2 s, and the watch looks
  // every quarter second, so that it is said within 5 s of the last event.
  const silenceLimit = 4750;
  const deadLimit = 12000; // ms without an event before a stream is given up and opened anew
  // A stream closed for good (a 403 for an old key, a 503) is tried again 2 s on, three times,
  // then after twice as long each time up to 30 s: every try with an old key counts at the
  // server, which refuses an address for a minute after 20 wrong keys in one.
  const closedRetry = 2000; // ms
  const closedRetriesAtFirst = 3;
  const closedRetryLongest = 30000; // ms
  const resizeDelay = 300; // ms the picture's size must rest before it counts
  const resizeSlack = 8; // px either way the picture may change without a new stream
  const planFigures = 8; // as the windows show them: their places are laid out before the first
  const classicFigures = 3; // snapshot, so that the first stream asks for the picture's size
  const notAnswering = "Tarnwick is not answering";
  const keyChanged = "This page's key has changed: open the new address";

  const byId = (id) => document.getElementById(id);
  const page = byId("page");
  const statusLine = byId("status");
  const cueLine = byId("cue");
  const planList = byId("plan");
  const classicList = byId("classic");
  const picture = byId("picture");
  const linkLine = byId("link");
  const detailLine = byId("detail");
  const notice = byId("notice");
  const soundButton = byId("sound");

  // The key exactly as the address gives it, encoded or not.
  const keyMatch = /[?&]key=([^&#]*)/.exec(location.search);
  const keyPart = keyMatch ? "&key=" + keyMatch[1] : "";

  let source = null;
  let streamSize = null;
  let openedAt = 0;
  let lastEvent = performance.now();
  let reopenTimer = 0;
  let closedTries = 0; // since a stream last opened
  let resizeTimer = 0;
  let ended = false;
  let cueWords = "";
  let pictureMarkup = null;
  let audio = null;

  const textOf = (value) => (typeof value === "string" ? value : "");

  function setText(element, text) {
    if (element.textContent !== text) element.textContent = text;
  }

  // The stream.

  function pictureSize() {
    // Inside its border: the picture is drawn at the size it is shown, unscaled.
    return { w: Math.max(0, picture.clientWidth), h: Math.max(0, picture.clientHeight) };
  }

  function open() {
    clearTimeout(reopenTimer);
    reopenTimer = 0;
    if (ended) return;
    if (source) source.close();
    streamSize = pictureSize();
    openedAt = performance.now();
    const stream = new EventSource(
      "/events?w=" + streamSize.w + "&h=" + streamSize.h + keyPart);
    const mine = (handler) => (event) => {
      if (stream === source) handler(event);
    };
    stream.addEventListener("open", mine(() => {
      closedTries = 0;
    }));
    stream.addEventListener("snapshot", mine((event) => {
      heard();
      showSnapshot(event.data);
    }));
    stream.addEventListener("beat", mine(heard));
    stream.addEventListener("key", mine(keyWasChanged));
    stream.addEventListener("error", mine(() => {
      if (stream.readyState === EventSource.CLOSED) reopenLater();
    }));
    source = stream;
  }

  function reopenLater() {
    if (reopenTimer || ended) return;
    const doublings = Math.max(0, closedTries - closedRetriesAtFirst + 1);
    closedTries += 1;
    reopenTimer = setTimeout(open, Math.min(closedRetryLongest, closedRetry * 2 ** doublings));
  }

  function heard() {
    lastEvent = performance.now();
    showSilence(false);
  }

  function keyWasChanged() {
    ended = true;
    clearTimeout(reopenTimer);
    if (source) source.close();
    source = null;
    page.classList.remove("stale");
    page.classList.add("ended");
    showNotice(keyChanged);
  }

  function watch() {
    if (ended) return;
    const now = performance.now();
    const silent = now - lastEvent;
    showSilence(silent > silenceLimit);
    if (!source || source.readyState === EventSource.CLOSED) {
      reopenLater();
    } else if (silent > deadLimit && now - openedAt > deadLimit) {
      // A connection that died without closing (a phone gone to another network) never errs.
      open();
    }
  }

  // The picture's size: a new stream for a new size, once it has rested.

  function sizeChanged() {
    clearTimeout(resizeTimer);
    resizeTimer = setTimeout(() => {
      const size = pictureSize();
      if (!streamSize || Math.abs(size.w - streamSize.w) > resizeSlack ||
          Math.abs(size.h - streamSize.h) > resizeSlack) {
        if (!ended) open();
      }
    }, resizeDelay);
  }

  // What a snapshot shows.

  function showSnapshot(data) {
    let snapshot;
    try {
      snapshot = JSON.parse(data);
    } catch (error) {
      return;
    }
    if (!snapshot || typeof snapshot !== "object") return;
    showStatus(textOf(snapshot.status));
    showFigures(planList, snapshot.plan);
    showFigures(classicList, snapshot.classic);
    showLink(textOf(snapshot.link), snapshot.following === true, textOf(snapshot.linkDetail));
    showCue(textOf(snapshot.cue));
    showPicture(textOf(snapshot.svg));
  }

  function showStatus(status) {
    setText(statusLine, status);
    statusLine.classList.toggle("warning", status.startsWith("Unable") ||
                                           status.startsWith("Line "));
    statusLine.classList.toggle("long", status.length > 16); // a sentence: two lines of it
  }

  function showFigures(list, figures) {
    const all = Array.isArray(figures) ? figures : [];
    while (list.children.length > all.length) list.lastElementChild.remove();
    while (list.children.length < all.length) {
      const item = document.createElement("div");
      item.className = "figure";
      item.append(document.createElement("dt"), document.createElement("dd"));
      list.append(item);
    }
    all.forEach((figure, i) => {
      const item = list.children[i];
      const value = textOf(figure && figure.value);
      setText(item.firstElementChild, textOf(figure && figure.label));
      setText(item.lastElementChild, value);
      item.lastElementChild.classList.toggle("words", value.length > 7);
    });
  }

  function showLink(link, following, detail) {
    setText(linkLine, link);
    linkLine.classList.toggle("following", following);
    setText(detailLine, detail);
    detailLine.hidden = detail === "";
  }

  function showCue(words) {
    if (words === cueWords) return;
    cueWords = words;
    setText(cueLine, words);
    cueLine.classList.toggle("long", words.length > 20);
    cueLine.hidden = words === "";
    if (words === "") return;
    cueLine.classList.remove("onset");
    void cueLine.offsetWidth; // so that the onset's animation starts again
    cueLine.classList.add("onset");
    beep();
  }

  // The server builds and escapes the SVG; it is parsed as XML, never run.
  function showPicture(markup) {
    if (markup === pictureMarkup) return;
    pictureMarkup = markup;
    if (markup === "") {
      picture.replaceChildren();
      return;
    }
    const parsed = new DOMParser().parseFromString(markup, "image/svg+xml");
    const svg = parsed.documentElement;
    if (svg.namespaceURI !== "http://www.w3.org/2000/svg" || svg.localName !== "svg" ||
        parsed.getElementsByTagName("parsererror").length > 0) return;
    picture.replaceChildren(document.importNode(svg, true));
  }

  function showNotice(text) {
    setText(notice, text);
    notice.hidden = text === "";
  }

  function showSilence(silent) {
    if (ended || page.classList.contains("stale") === silent) return;
    page.classList.toggle("stale", silent);
    showNotice(silent ? notAnswering : "");
  }

  // Sound: a page may sound only once the reader has touched it.

  function enableSound() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    if (!audio) {
      try {
        audio = new Context();
      } catch (error) {
        return;
      }
      audio.addEventListener("statechange", showSound);
    }
    if (audio.state !== "running") audio.resume().catch(() => {});
    // A silent sound started within the tap is what unlocks some browsers' output.
    const silence = audio.createBufferSource();
    silence.buffer = audio.createBuffer(1, 1, 22050);
    silence.connect(audio.destination);
    silence.start();
    showSound();
  }

  function showSound() {
    const on = audio !== null && audio.state === "running";
    setText(soundButton, on ? "Sound on" : "Tap for sound");
    soundButton.classList.toggle("on", on);
  }

  function beep() {
    if (!audio || audio.state !== "running") return;
    const start = audio.currentTime;
    const tone = audio.createOscillator();
    const gain = audio.createGain();
    tone.type = "sine";
    tone.frequency.value = 880;
    gain.gain.setValueAtTime(0.0001, start);
    gain.gain.exponentialRampToValueAtTime(0.5, start + 0.01);
    gain.gain.exponentialRampToValueAtTime(0.0001, start + 0.25);
    tone.connect(gain).connect(audio.destination);
    tone.start(start);
    tone.stop(start + 0.26);
  }

  showFigures(planList, new Array(planFigures).fill(null));
  showFigures(classicList, new Array(classicFigures).fill(null));
  if (!(window.AudioContext || window.webkitAudioContext)) soundButton.hidden = true;
  document.addEventListener("click", enableSound);
  document.addEventListener("keydown", enableSound);
  document.addEventListener("touchend", enableSound);

  if ("ResizeObserver" in window) new ResizeObserver(sizeChanged).observe(picture);
  else window.addEventListener("resize", sizeChanged);
  setInterval(watch, 250);
  open();
})();
)js";

// The closing tag must come first, with no line break before it: the browser hashes all that
// stands between the script tags, and a byte added here would belong to the script without being
// in its hash. For the same reason kScript may not contain its own closing tag, not even in a
// string or a comment, since the HTML parser ends the element at the first one it meets; kStyle is
// bound likewise. Line ends in both must be plain LF, because the parser turns CR LF into LF
// before the hash is taken, and the two hashes would then differ.
constexpr char kBottom[] = R"html(</script>
</body>
</html>
)html";

// sizeof counts the terminating zero, so a piece may hold 16,379 bytes of text, and a character
// outside ASCII counts for each of its UTF-8 bytes. The check runs under every compiler, so a
// piece that has grown too long fails the build on the others too, not just on MSVC. Writing a
// piece as two adjacent literals does not get it past this line, since they become one array with
// one size. Moving rules or code to a second style or script element needs a further hash in the
// policy, because the browser hashes each element's text by itself.
static_assert(sizeof kTop <= 16380 && sizeof kStyle <= 16380 && sizeof kMiddle <= 16380 &&
                  sizeof kScript <= 16380 && sizeof kBottom <= 16380,
              "MSVC takes at most 16,380 bytes in one string literal");

} // namespace

// The views point into constant arrays that last as long as the process, so a caller may keep them
// and nothing is copied or allocated here. PageDocument and PageContentSecurityPolicy each call
// this for themselves, in either order, and get the same bytes; that is what makes the hashes fit
// the page. Anything that alters the text later, such as filling in a value or trimming blanks in
// the style or the script, would have to happen here, before both of them, or the browser would
// refuse the altered element.
PageDocumentParts PageDocumentText() {
    // The parameter is a reference so that the array keeps its type and with it its length. Taken
    // by value, the literal would decay to a pointer, and sizeof would give the pointer's size, 8
    // on a 64-bit build, cutting each piece to 7 bytes. As the five arrays differ in type by their
    // lengths, the lambda is generic and is instantiated for each length. It must be given the
    // arrays themselves; a const char pointer would compile and bring back the wrong size.
    const auto text = [](const auto& literal) {
        // One is taken off for the terminating zero: kBottom has lines of 10, 8 and 8 bytes with
        // their line ends, so sizeof gives 27 and the view holds 26. Left in, the zero would be
        // served between the pieces, and in the style and the script it would be hashed as well,
        // while the HTML parser replaces a zero there with another character, so the hash would no
        // longer fit. The length comes from the type, so nothing is scanned at run time.
        return std::string_view(literal, sizeof literal - 1);
    };
    // The values fill the struct by position, so this order must follow the order of its members.
    // All five are string views, and the compiler would not notice two of them exchanged: with
    // style and script swapped, the page would have its code inside the style element and the
    // policy would carry each hash under the wrong directive. PageDocument joins the pieces in
    // this order with nothing between them, so any line break wanted at a seam has to be in one of
    // the literals.
    return {text(kTop), text(kStyle), text(kMiddle), text(kScript), text(kBottom)};
}

} // namespace tarnwick::page
