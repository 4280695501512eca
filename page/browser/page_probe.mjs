// What the tests read of a page: its figures by label, the moment a text first shows on it, and
// each event stream it opens with the time of every event that came on it.
import { timeouts, waitInPage } from './harness.mjs';

// Before the page's own script runs, every EventSource it makes is noted with the time it was
// made (the page's clock, which a test may have paused) and the times its events came. Set up
// through the browser itself, so the page's policy, which lets only its own script run, allows it.
export async function watchStreams(context) {
  await context.addInitScript(() => {
    const Real = window.EventSource;
    const streams = [];
    window.__streams = streams;
    window.EventSource = class extends Real {
      constructor(url, init) {
        super(url, init);
        const noted = { at: Date.now(), url: String(url), events: [], source: this };
        streams.push(noted);
        for (const type of ['open', 'snapshot', 'beat', 'key', 'error'])
          this.addEventListener(type, () => noted.events.push({ type, at: Date.now() }));
      }
    };
  });
}

// The streams opened so far: when each was made, its address, its state (0 connecting, 1 open,
// 2 closed) and its events.
export async function streams(page) {
  return page.evaluate(() => window.__streams.map(({ at, url, events, source }) => (
    { at, url, state: source.readyState, events: [...events] })));
}

// The figures of a list ("plan" or "classic") by their labels, as the page shows them.
export async function figures(page, list) {
  return page.$$eval(`#${list} .figure`, (items) => Object.fromEntries(items.map((item) => [
    item.querySelector('dt').textContent, item.querySelector('dd').textContent])));
}

// Waits, bounded, until the figure labelled `label` shows `value` (a function of the text, or
// the text itself).
export async function waitForFigure(page, label, value, { timeout = timeouts.text } = {}) {
  await waitInPage(page, ({ label, value }) => {
    for (const item of document.querySelectorAll('.figure'))
      if (item.querySelector('dt').textContent === label)
        return item.querySelector('dd').textContent === value;
    return false;
  }, { label, value }, { timeout });
}

// Waits, bounded, until the figure labelled `label` shows something other than `before`; what it
// shows then.
export async function waitForFigureChange(page, label, before, { timeout = timeouts.text } = {}) {
  const handle = await page.waitForFunction(({ label, before }) => {
    for (const item of document.querySelectorAll('.figure'))
      if (item.querySelector('dt').textContent === label) {
        const now = item.querySelector('dd').textContent;
        return now !== before && now;
      }
    return false;
  }, { label, before }, { timeout, polling: 100 });
  return handle.jsonValue();
}

// From now on, the page notes (its own clock, in ms) the first moment its element `selector`
// shows `text`: the moment the change was made, not the moment a test looked.
export async function noteWhenShown(page, name, selector, text) {
  await page.evaluate(({ name, selector, text }) => {
    window.__shown ??= {};
    window.__shown[name] = null;
    const target = document.querySelector(selector);
    const look = () => {
      if (window.__shown[name] === null && target.textContent === text) {
        window.__shown[name] = Date.now();
        observer.disconnect();
      }
    };
    const observer = new MutationObserver(look);
    observer.observe(target, { subtree: true, childList: true, characterData: true });
    look();
  }, { name, selector, text });
}

// The moment noted for `name`, once there is one (bounded).
export async function shownAt(page, name, { timeout = timeouts.text } = {}) {
  await waitInPage(page, (name) => window.__shown[name] !== null, name, { timeout });
  return page.evaluate((name) => window.__shown[name], name);
}

// Every text the element has shown from now on, in order, the empty one left out.
export async function noteTexts(page, name, selector) {
  await page.evaluate(({ name, selector }) => {
    window.__texts ??= {};
    const seen = (window.__texts[name] = []);
    const target = document.querySelector(selector);
    const look = () => {
      const now = target.textContent;
      if (now !== '' && seen[seen.length - 1] !== now) seen.push(now);
    };
    new MutationObserver(look).observe(target, { subtree: true, childList: true,
                                                 characterData: true });
    look();
  }, { name, selector });
}

export async function notedTexts(page, name) {
  return page.evaluate((name) => [...window.__texts[name]], name);
}

// For each figure's value: its text, how many lines it takes and whether it stays inside its
// tile, as laid out now.
export async function valueLayout(page) {
  return page.$$eval('dd', (values) => values.map((value) => {
    const range = document.createRange();
    range.selectNodeContents(value);
    const boxes = [...range.getClientRects()].filter((box) => box.width > 0);
    const tile = value.parentElement.getBoundingClientRect();
    return {
      text: value.textContent,
      lines: new Set(boxes.map((box) => Math.round(box.top))).size,
      inside: boxes.every((box) => box.left >= tile.left - 0.5 && box.right <= tile.right + 0.5),
    };
  }));
}
