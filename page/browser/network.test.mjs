// The page served to the network, which the tests stand in for with 127.0.0.2: what each address
// asks of a request (the key, a Host it serves), a phone at the address with the key, and a new
// key made in the Second screen dialog ending the pages opened with the old one.
import assert from 'node:assert/strict';
import http from 'node:http';
import { after, before, describe, test } from 'node:test';
import { assertLoopback, freePort, launchBrowser, openPage, viewports, waitForPort,
         waitForText } from './harness.mjs';
import { figures, valueLayout, waitForFigure } from './page_probe.mjs';
import { checkEnvironment, pressKeys, pressKeysHere, showsWindow, startTarnwick, windowOf,
         writeSettings } from './tarnwick.mjs';

const key = 'K7QF-2MXD';
const keyChanged = "This page's key has changed: open the new address";
// A climb, without a plan: 3000 ft up to 35000 is -32000 ft to go down; 120 NM at 450 kt is
// 16.0 min, and -32000 ft in it -2000.0 ft/min, seven characters in a third of a phone.
const climb = {
  lastsettings: { altitudenow: '3000', altitudetarget: '35000', speed: '450',
                  milesremaining: '120' },
};
const climbClassic = {
  'Altitude Remaining': '-32000',
  'Minutes Remaining to Target': '16.0',
  'Required Descent Rate': '-2000.0',
};

// One request, its status, its type and (but for a stream, which is left at its head) its body.
function ask(address, port, path, host) {
  assertLoopback(`http://${address}:${port}${path}`);
  return new Promise((resolve, reject) => {
    const request = http.get({ host: address, port, path, agent: false, timeout: 5000,
                               headers: host ? { host } : {} }, (response) => {
      const type = response.headers['content-type'] ?? '';
      if (type.startsWith('text/event-stream')) {
        response.destroy();
        resolve({ status: response.statusCode, type, body: '' });
        return;
      }
      const body = [];
      response.on('data', (chunk) => body.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, type,
                                         body: Buffer.concat(body).toString() }));
      response.on('error', reject);
    });
    request.on('timeout', () => request.destroy(new Error(`no answer to ${path} in 5 s`)));
    request.on('error', reject);
  });
}

describe('the page served to the network', { timeout: 300_000 }, () => {
  let browser;
  let tarnwick;
  let port;
  let keyTaken = false;

  before(async () => {
    checkEnvironment();
    port = await freePort();
    await writeSettings({ ...climb, page: { serve: '1', network: '1', ticked: '127.0.0.2',
                                            port: String(port) } });
    tarnwick = await startTarnwick({
      port, args: ['--page-test-interface=127.0.0.2', `--page-test-key=${key}`] });
    await waitForPort(port, { host: '127.0.0.2' });
    keyTaken = (await ask('127.0.0.2', port, `/?key=${key}`)).status === 200;
    browser = await launchBrowser();
  });

  after(async () => {
    await browser?.close();
    await tarnwick?.stop();
  });

  const needsKey = () => assert.ok(keyTaken, `Tarnwick did not serve with the key ${key} that ` +
                                             `--page-test-key=${key} gives it`);

  test('asks the network for the key and a Host it serves', async (t) => {
    needsKey();
    const cases = [
      // what, address, path, Host (null: the address and port), status
      ['the network address without the key', '127.0.0.2', '/', null, 403],
      ['the network address with the key', '127.0.0.2', `/?key=${key}`, null, 200],
      ['the key in small letters, without its hyphen', '127.0.0.2', '/?key=k7qf2mxd', null, 200],
      ['a wrong key', '127.0.0.2', '/?key=K7QF-2MXE', null, 403],
      ['the stream without the key', '127.0.0.2', '/events?w=390&h=300', null, 403],
      ['the stream with the key', '127.0.0.2', `/events?w=390&h=300&key=${key}`, null, 200],
      ['another name in Host, with the key', '127.0.0.2', `/?key=${key}`, 'example.com', 421],
      ['localhost on the network address', '127.0.0.2', `/?key=${key}`, 'localhost:PORT', 421],
      ['the loopback without the key', '127.0.0.1', '/', null, 200],
      ['localhost on the loopback', '127.0.0.1', '/', 'localhost:PORT', 200],
      ['another name in Host on the loopback', '127.0.0.1', '/', 'example.com', 421],
    ];
    for (const [what, address, path, host, status] of cases) {
      await t.test(what, async () => {
        const answer = await ask(address, port, path, host?.replace('PORT', port));
        assert.equal(answer.status, status);
        if (status === 200 && !path.startsWith('/events'))
          assert.match(answer.body, /<title>Tarnwick<\/title>/);
        if (status !== 200)
          assert.doesNotMatch(answer.body, /<html|Tarnwick/, 'nothing of the page');
      });
    }
  });

  test('a phone at the address with the key shows the figures', async () => {
    needsKey();
    const { context, page, record } = await openPage(browser, { viewport: viewports.phone });
    try {
      const address = `http://127.0.0.2:${port}/?key=${key}`;
      await page.goto(assertLoopback(address));
      await waitForText(page, 'Climb: no descent to plan');
      await waitForFigure(page, 'Required Descent Rate', '-2000.0');
      assert.deepEqual(await figures(page, 'classic'), climbClassic);
      for (const value of await valueLayout(page))
        if (/^-?[0-9][0-9.,]*$/.test(value.text))
          assert.deepEqual(value, { text: value.text, lines: 1, inside: true });
      const asked = record.requests.map((request) =>
        request.replace(`http://127.0.0.2:${port}`, ''));
      assert.ok(asked.every((request) => request === `GET /?key=${key}` ||
                  new RegExp(`^GET /events\\?w=[0-9]+&h=[0-9]+&key=${key}$`).test(request)),
                asked.join('\n'));
      assert.deepEqual(record.console.filter((line) => /^(error|warning)/.test(line)), []);
      assert.deepEqual(record.errors, []);
    } finally {
      await context.close();
    }
  });

  test('a new key ends the pages opened with the old one, not the loopback\'s', async () => {
    needsKey();
    const keyed = await openPage(browser, { viewport: viewports.phone });
    const loopback = await openPage(browser, { viewport: viewports.tablet });
    try {
      await keyed.page.goto(assertLoopback(`http://127.0.0.2:${port}/?key=${key}`));
      await loopback.page.goto(assertLoopback(`http://127.0.0.1:${port}/`));
      for (const { page } of [keyed, loopback])
        await waitForFigure(page, 'Required Descent Rate', '-2000.0');

      // View ▸ Second screen…, New key, OK.
      const main = await windowOf(tarnwick, 'Tarnwick');
      await pressKeys(main, 'alt+v', 's');
      const dialog = await windowOf(tarnwick, 'Second screen');
      await pressKeys(dialog, 'alt+k');
      await pressKeysHere('Return');
      for (let round = 0; round < 100 && await showsWindow(tarnwick, 'Second screen'); ++round)
        await new Promise((resolve) => setTimeout(resolve, 100));
      assert.equal(await showsWindow(tarnwick, 'Second screen'), false, 'OK closed the dialog');
      assert.equal((await ask('127.0.0.2', port, `/?key=${key}`)).status, 403,
                   'after Alt+K (New key) and Enter (OK) the old key opens nothing');

      await waitForText(keyed.page, keyChanged);
      assert.equal(await keyed.page.locator('main.ended').count(), 1, 'its figures dimmed');
      const streams = () => keyed.record.requests.filter((r) => r.includes('/events?')).length;
      const streamsWhenEnded = streams();

      // The loopback's page follows on: the miles box, which has the focus again, typed to
      // 125 NM, 16.7 min at 450 kt.
      await pressKeys(main, 'End', 'shift+Left', '5');
      await waitForFigure(loopback.page, 'Minutes Remaining to Target', '16.7');
      assert.equal(await loopback.page.locator('#notice').isVisible(), false);
      assert.equal(await keyed.page.locator('#notice').textContent(), keyChanged);
      assert.equal(streams(), streamsWhenEnded, 'the ended page asks for no stream again');
    } finally {
      await keyed.context.close();
      await loopback.context.close();
    }
  });
});
