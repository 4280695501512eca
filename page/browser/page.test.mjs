// The page in Chromium against Tarnwick serving it on the loopback: the README's example at a
// phone's and a tablet's size, a closed stream tried again ever less often, the page following
// the flying stand-in with its cue, and Tarnwick ended and started again under an open page.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { freePort, launchBrowser, openPage, timeouts, viewports, waitForNoText,
         waitForText } from './harness.mjs';
import { figures, noteTexts, noteWhenShown, notedTexts, shownAt, streams, valueLayout,
         waitForFigure, waitForFigureChange, watchStreams } from './page_probe.mjs';
import { checkEnvironment, focusedWindow, giveKeyboard, pressKeys, pressKeysHere, robinAndLizzi,
         startStandin, startTarnwick, windowOf, writeSettings } from './tarnwick.mjs';

const notAnswering = 'Tarnwick is not answering';
const startDownNow = 'Following: top of descent, start down now';

// What the example shows, as the plan window and the classic window show it: 35000 ft down to
// 3000 is 32000 ft; 120 NM at 450 kt is 16.0 min, and 32000 ft in 16 min 2000.0 ft/min; the path
// from ROBIN's 15000 ft up to 35000 at 3 degrees begins 62.8 NM before ROBIN's 60, at 122.8 NM,
// 2.8 NM behind the aircraft.
const examplePlan = {
  'Top of descent (NM)': '122.8',
  'Start down in (NM)': 'late by 2.8 NM',
  'Start down in (min:s)': '',
  'Above path (ft)': '894',
  'Rate on path (ft/min)': '2388',
  'Next constraint': 'ROBIN, at or below 15000',
  'Rate to next (ft/min)': '2500',
  'Angle to next (°)': '3.1',
};
const exampleClassic = {
  'Altitude Remaining': '32000',
  'Minutes Remaining to Target': '16.0',
  'Required Descent Rate': '2000.0',
};

describe('the page served on the loopback', { timeout: 600_000 }, () => {
  let browser;
  let tarnwick;
  let port;
  let address;

  const settings = () => ({ ...robinAndLizzi, page: { serve: '1', port: String(port) } });

  before(async () => {
    checkEnvironment();
    port = await freePort();
    address = `http://127.0.0.1:${port}/`;
    await writeSettings(settings());
    tarnwick = await startTarnwick({ port });
    browser = await launchBrowser();
  });

  after(async () => {
    await browser?.close();
    await tarnwick?.stop();
  });

  // A page opened and showing the example's status.
  async function openExample(viewport) {
    const opened = await openPage(browser, { viewport });
    await watchStreams(opened.context);
    await opened.page.goto(address);
    await waitForText(opened.page, 'Plan met');
    return opened;
  }

  test('shows the example at the screens it is made for', async (t) => {
    for (const [screen, viewport] of [['phone', viewports.phone], ['tablet', viewports.tablet]]) {
      await t.test(`on a ${screen} (${viewport.width}×${viewport.height})`, async () => {
        const { context, page, record } = await openExample(viewport);
        try {
          await waitForFigure(page, 'Top of descent (NM)', '122.8');
          assert.deepEqual(await figures(page, 'plan'), examplePlan);
          assert.deepEqual(await figures(page, 'classic'), exampleClassic);
          assert.equal(await page.locator('#link').textContent(), 'Not following');

          const picture = page.locator('#picture > svg');
          assert.ok(await picture.locator('line.ink-path').count() > 0, 'the path is drawn');
          const labels = await picture.locator('text').allTextContents();
          for (const name of ['ROBIN', 'LIZZI'])
            assert.ok(labels.includes(name), `${name} is labelled among ${labels.join(', ')}`);
          assert.equal(await picture.locator('polygon.aircraft').count(), 1, 'the aircraft');
          const aircraft = await picture.locator('polygon.aircraft').boundingBox();
          const drawn = await page.locator('#picture').boundingBox();
          assert.ok(aircraft.x >= drawn.x && aircraft.x + aircraft.width <= drawn.x + drawn.width &&
                    aircraft.y >= drawn.y && aircraft.y + aircraft.height <= drawn.y + drawn.height,
                    'the aircraft is inside the picture');

          // A number is read at a glance: on one line, inside its tile.
          for (const value of await valueLayout(page))
            if (/^-?[0-9][0-9.,]*$/.test(value.text))
              assert.deepEqual(value, { text: value.text, lines: 1, inside: true });

          const asked = record.requests.map((request) => request.replace(address, '/'));
          assert.ok(asked.every((request) =>
            /^GET \/(events\?w=[0-9]+&h=[0-9]+)?$/.test(request)), asked.join('\n'));
          assert.equal(asked.filter((request) => request === 'GET /').length, 1);
          assert.ok(asked.some((request) => request.startsWith('GET /events?')));
          assert.deepEqual(record.console.filter((line) => /^(error|warning)/.test(line)), []);
          assert.deepEqual(record.errors, []);
        } finally {
          await context.close();
        }
      });
    }
  });

  // A stream the server refuses (a 403 for an old key, a 503 when it is full) is closed for good
  // and tried again by the page: each try counts at the server, which refuses an address for a
  // minute after 20 wrong keys in one. The answers here stand in for the server's, and the page's
  // clock is stopped, so that each wait is the page's own to the millisecond.
  test('tries a refused stream again ever less often, and from the start once one opens',
       async () => {
    const { context, page } = await openPage(browser, { viewport: viewports.phone });
    try {
      await watchStreams(context);
      const answers = [];
      let refuse = true;
      await page.route(/\/events\?/, async (route) => {
        answers.push(refuse ? 403 : 200);
        if (refuse) {
          await route.fulfill({ status: 403, contentType: 'text/plain', body: 'Forbidden' });
        } else {
          // A stream that opens and ends at once: the browser tries it again by itself, and
          // this time it is refused.
          refuse = true;
          await route.fulfill({ status: 200, contentType: 'text/event-stream',
                                body: 'retry: 1000\n\nevent: beat\ndata:\n\n' });
        }
      });
      const start = new Date('2025-06-01T12:00:00Z').getTime();
      await page.clock.install({ time: start });
      await page.clock.pauseAt(start + 1000);
      await page.goto(address);

      // Until the page has made `count` streams, the last of them closed.
      const closedStreams = async (count) => {
        await page.waitForFunction((count) => window.__streams.length === count &&
                                      window.__streams[count - 1].source.readyState === 2,
                                   count, { timeout: timeouts.text, polling: 50 });
      };
      // The next try comes exactly `wait` ms on: not a millisecond sooner.
      const nextTryAfter = async (count, wait) => {
        await closedStreams(count);
        await page.clock.runFor(wait - 1);
        assert.equal((await streams(page)).length, count, `no try before ${wait} ms`);
        await page.clock.runFor(1);
        assert.equal((await streams(page)).length, count + 1, `a try at ${wait} ms`);
      };

      const waits = [2000, 2000, 2000, 4000, 8000, 16000, 30000, 30000];
      for (const [i, wait] of waits.entries()) await nextTryAfter(i + 1, wait);
      refuse = false; // the next one opens
      await nextTryAfter(waits.length + 1, 30000);
      await page.waitForFunction(() => window.__streams.at(-1).events.some(
        (event) => event.type === 'open'), null, { timeout: timeouts.text });
      await nextTryAfter(waits.length + 2, 2000);
      const made = await streams(page);
      assert.deepEqual(made.slice(1).map((stream, i) => stream.at - made[i].at),
                       [...waits, 30000, 2000]);
      assert.deepEqual(answers, [...waits.map(() => 403), 403, 200, 403, 403]);
    } finally {
      await context.close();
    }
  });

  test('follows the flying stand-in as the window does', { timeout: 240_000 }, async (t) => {
    const { context, page } = await openExample(viewports.tablet);
    let standin;
    let simulator;
    let keyboard; // the window that has it while the pilot is in the simulator
    try {
      const main = await windowOf(tarnwick, 'Tarnwick');

      await t.test('a figure typed in the window shows on the page at once', async (t) => {
        // The miles box has the focus from the start: its last digit typed over, 120 and 125 NM
        // in turn, each one change. From 125 NM the point 122.8 NM out is 2.2 NM ahead.
        const delays = [];
        assert.equal(await page.locator('#plan .figure:nth-child(2) dt').textContent(),
                     'Start down in (NM)');
        for (const [digit, shows] of [['5', '2.2'], ['0', 'late by 2.8 NM'], ['5', '2.2'],
                                      ['0', 'late by 2.8 NM'], ['5', '2.2'],
                                      ['0', 'late by 2.8 NM']]) {
          await pressKeys(main, 'End', 'shift+Left');
          await noteWhenShown(page, 'typed', '#plan .figure:nth-child(2) dd', shows);
          const pressed = Date.now();
          await pressKeysHere(digit);
          const seen = await shownAt(page, 'typed', { timeout: 5000 });
          delays.push(seen - pressed);
        }
        const sorted = [...delays].sort((a, b) => a - b);
        t.diagnostic(`key press in Tarnwick to the page's figure: ${delays.join(', ')} ms ` +
                     `(median ${sorted[Math.floor(sorted.length / 2)]} ms)`);
        assert.deepEqual(await figures(page, 'plan'), examplePlan);
      });

      await t.test('following: the link line, the figures and the aircraft move', async () => {
        // 35000 ft, level, 140 NM out at a mile a second: the start-down point 122.8 NM out
        // comes some seventeen seconds on, the minute's cue with the first batch.
        standin = await startStandin(['--fly', '--ground-speed=3600', '--vertical-speed=0',
                                      '--text=0x0C29:140.0', '--number=0x0574:10668']);
        simulator = await windowOf(standin, 'Tarnwick stand-in simulator module');
        await noteTexts(page, 'cue', '#cue');
        await pressKeys(main, 'alt+o');
        await waitForText(page, 'Following');
        assert.ok(await page.locator('#link.following').isVisible(), 'the mark of following');

        const aircraft = page.locator('#picture > svg polygon.aircraft');
        const startDownIn = await waitForFigureChange(page, 'Start down in (NM)',
                                                      'late by 2.8 NM');
        const firstPlace = await aircraft.getAttribute('points');
        const next = await waitForFigureChange(page, 'Start down in (NM)', startDownIn);
        assert.notEqual(next, startDownIn);
        await page.waitForFunction((before) => document.querySelector(
          '#picture > svg polygon.aircraft')?.getAttribute('points') !== before, firstPlace,
        { timeout: timeouts.text, polling: 100 });
        const minutes = (await figures(page, 'classic'))['Minutes Remaining to Target'];
        assert.notEqual(minutes, exampleClassic['Minutes Remaining to Target']);

        // The pilot is back in the simulator: nothing Tarnwick does now may take the keyboard.
        await giveKeyboard(simulator);
        keyboard = await focusedWindow();
        assert.equal(keyboard, simulator);
      });

      await t.test('the cue at the start-down point as a banner, and sound after a tap',
                   async () => {
        await waitForText(page, startDownNow, { timeout: 30_000 });
        assert.equal(await page.locator('#cue').textContent(), startDownNow);
        assert.ok(await page.locator('#cue').isVisible());
        const cues = await notedTexts(page, 'cue');
        assert.deepEqual(cues.slice(-2),
                         ['Following: top of descent in one minute', startDownNow]);
        assert.equal(await focusedWindow(), keyboard, 'the keyboard stays in the simulator');

        assert.equal(await page.locator('#sound').textContent(), 'Tap for sound');
        await page.locator('#picture').click();
        await waitForText(page, 'Sound on');
      });
    } finally {
      await standin?.stop();
      await context.close();
    }
  });

  test('says Tarnwick is not answering once it ends, and comes back with it', async (t) => {
    const { context, page, record } = await openExample(viewports.phone);
    try {
      await noteWhenShown(page, 'silent', '#notice', notAnswering);
      await tarnwick.stop();
      const ended = Date.now();
      await waitForText(page, notAnswering, { timeout: 10_000 });
      const said = await shownAt(page, 'silent');
      const lastEvent = Math.max(...(await streams(page))
        .flatMap((stream) => stream.events.filter((e) => e.type !== 'error').map((e) => e.at)));
      t.diagnostic(`"${notAnswering}" ${said - ended} ms after Tarnwick ended, ` +
                   `${said - lastEvent} ms after the last event it sent`);
      assert.ok(await page.locator('main.stale').count() === 1, 'the figures dimmed');
      assert.equal((await figures(page, 'plan'))['Top of descent (NM)'], '122.8',
                   'the last figures stay');

      // Following moved the inputs; the example's are put back for the next start.
      await writeSettings(settings());
      tarnwick = await startTarnwick({ port });
      await waitForNoText(page, notAnswering, { timeout: 30_000 });
      await waitForFigure(page, 'Start down in (NM)', 'late by 2.8 NM');
      assert.deepEqual(await figures(page, 'plan'), examplePlan);
      assert.deepEqual(await figures(page, 'classic'), exampleClassic);
      assert.equal(await page.locator('#link').textContent(), 'Not following');
      assert.equal(await page.locator('main.stale').count(), 0, 'the figures bright again');
      assert.equal(record.requests.filter((request) => request === `GET ${address}`).length, 1,
                   'no reload');
    } finally {
      await context.close();
    }
  });
});
