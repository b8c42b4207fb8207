#!/usr/bin/env python3
"""The browser build on a phone-sized headless Chromium.

For each game page served from SITE: the menu shows (and, left alone, draws
no frame), taps reach Play and a difficulty, letters tapped on the game's
keyboard and typed on a physical keyboard appear in the grid, after a reload
the same letters are back, two fingers zoom the grid, the game follows the
phone to landscape, and with the network gone the page opens from its service
worker. A page whose browser offers no IndexedDB still starts and shows the
"cannot save" notice; a German browser in its dark look with a notch gets
German, the dark look and a layout clear of the notch. A screenshot of each
step goes to SHOTS; the start-up and frame figures are printed.

Chromium is driven through Debian's chromedriver (WebDriver over HTTP, with
its pass-through to the DevTools protocol for touches), with the standard
library only.

  browser_test.py --site http://127.0.0.1:8000 --shots docs/screenshots/web [--game ZorvikCrosswords]
"""

import argparse
import base64
import json
import os
import re
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request

WIDTH, HEIGHT, RATIO = 390, 844, 3
MOBILE_AGENT = ("Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) "
                "Chrome/120.0 Mobile Safari/537.36")


class Failure(Exception):
    pass


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Browser:
    """One chromedriver with one Chromium session in phone emulation."""

    def __init__(self, extra_args=(), language=None):
        self.profile = tempfile.mkdtemp(prefix="cw-web-profile-")
        profile = self.profile
        self.port = free_port()
        self.driver = subprocess.Popen(["chromedriver", f"--port={self.port}"],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.base = f"http://127.0.0.1:{self.port}"
        for _ in range(100):
            try:
                self._call("GET", "/status")
                break
            except (urllib.error.URLError, ConnectionError):
                time.sleep(0.1)
        args = ["--headless=new", "--no-sandbox", "--disable-gpu-sandbox", "--use-angle=swiftshader",
                "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist", "--autoplay-policy=no-user-gesture-required",
                f"--user-data-dir={profile}", f"--window-size={WIDTH},{HEIGHT}", *extra_args]
        options = {
            "binary": "/usr/bin/chromium",
            "args": args,
            "prefs": {"intl.accept_languages": language} if language else {},
            "mobileEmulation": {"deviceMetrics": {"width": WIDTH, "height": HEIGHT, "pixelRatio": RATIO, "touch": True},
                                "userAgent": MOBILE_AGENT},
        }
        try:
            answer = self._call("POST", "/session", {"capabilities": {"alwaysMatch": {
                "goog:chromeOptions": options, "goog:loggingPrefs": {"browser": "ALL"}}}})
        except Failure:
            self.driver.terminate()
            self.driver.wait(timeout=10)
            shutil.rmtree(self.profile, ignore_errors=True)
            raise
        self.session = answer["value"]["sessionId"]

    def _call(self, method, path, body=None):
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request(self.base + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=120) as response:
                return json.loads(response.read() or b"{}")
        except urllib.error.HTTPError as error:
            raise Failure(f"WebDriver {method} {path}: {error.read().decode(errors='replace')[:400]}") from None

    def command(self, method, path, body=None):
        return self._call(method, f"/session/{self.session}{path}", body).get("value")

    def cdp(self, cmd, params=None):
        return self.command("POST", "/goog/cdp/execute", {"cmd": cmd, "params": params or {}})

    def js(self, script, *args):
        return self.command("POST", "/execute/sync", {"script": script, "args": list(args)})

    def open(self, url):
        self.command("POST", "/url", {"url": url})

    def reload(self):
        self.command("POST", "/refresh", {})

    def screenshot(self, path):
        png = base64.b64decode(self.command("GET", "/screenshot"))
        with open(path, "wb") as out:
            out.write(png)

    def tap(self, x, y):
        """A one-finger tap at CSS pixel (x, y)."""
        point = [{"x": x, "y": y, "radiusX": 4, "radiusY": 4, "force": 1, "id": 1}]
        self.cdp("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
        time.sleep(0.05)
        self.cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def turn(self, width, height):
        """The phone turned: the viewport becomes width x height CSS pixels."""
        self.cdp("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": RATIO, "mobile": True,
            "screenOrientation": {"type": "portraitPrimary" if height > width else "landscapePrimary",
                                  "angle": 0 if height > width else 90}})

    def press(self, letter):
        """A letter typed on a physical keyboard."""
        key = {"key": letter.lower(), "code": "Key" + letter.upper(), "windowsVirtualKeyCode": ord(letter.upper())}
        self.cdp("Input.dispatchKeyEvent", {"type": "keyDown", "text": letter.lower(), **key})
        self.cdp("Input.dispatchKeyEvent", {"type": "keyUp", **key})

    def pinch(self, x, y, start, end, steps=12):
        """Two fingers around CSS pixel (x, y), from `start` to `end` pixels apart."""
        def points(gap):
            return [{"x": x - gap / 2, "y": y, "id": 1}, {"x": x + gap / 2, "y": y, "id": 2}]
        self.cdp("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": points(start)})
        for step in range(1, steps + 1):
            time.sleep(1 / 30)
            self.cdp("Input.dispatchTouchEvent",
                     {"type": "touchMove", "touchPoints": points(start + (end - start) * step / steps)})
        self.cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def close(self):
        try:
            self.command("DELETE", "")
        except Failure:
            pass
        self.driver.terminate()
        self.driver.wait(timeout=10)
        shutil.rmtree(self.profile, ignore_errors=True)


class Page:
    """What the game shows, read from its scene dump (Module.crosswords.sceneDump)."""

    def __init__(self, browser):
        self.browser = browser

    def objects(self):
        dump = self.browser.js("return Module.crosswords && Module.crosswords.framesDrawn > 0 ? "
                               "Module.crosswords.sceneDump() : null;")
        return dump["objects"] if dump else []

    @staticmethod
    def find(objects, suffix, containing=""):
        for o in objects:
            path = o.get("path", "")
            if path.endswith(suffix) and containing in path and o.get("activeInHierarchy", True) and o.get("rect"):
                return o
        return None

    def wait_for(self, suffix, containing="", seconds=30):
        deadline = time.time() + seconds
        while time.time() < deadline:
            found = self.find(self.objects(), suffix, containing)
            if found:
                return found
            time.sleep(0.1)
        raise Failure(f"nothing ending in {suffix} showed within {seconds} s")

    def tap(self, suffix, containing=""):
        o = self.wait_for(suffix, containing)
        r = o["rect"]
        self.browser.tap((r["x"] + r["width"] / 2) / RATIO, (r["y"] + r["height"] / 2) / RATIO)

    def letters(self):
        """The letters of the grid's cells in reading order ('' for an empty cell)."""
        objects = self.objects()
        letters = []
        for i, o in enumerate(objects):
            path = o.get("path", "")
            if "/FieldScrollRect/Field/" not in path:
                continue
            if not any("LetterCellElement" in c for c in o.get("components", [])):
                continue
            text = ""
            for inner in objects[i + 1:]:
                if not inner.get("path", "").startswith(path + "/"):
                    break
                if inner.get("texts"):
                    text = inner["texts"][0]
                    break
            letters.append(text)
        return letters

    def settle(self, seconds=0.6):
        time.sleep(seconds)


def wait_until(browser, script, seconds=60, what="the page"):
    deadline = time.time() + seconds
    while time.time() < deadline:
        value = browser.js(script)
        if value:
            return value
        time.sleep(0.1)
    raise Failure(f"{what} did not happen within {seconds} s")


def console_lines(browser):
    try:
        entries = browser.command("POST", "/se/log", {"type": "browser"}) or []
    except Failure:
        return []
    return [e.get("message", "") for e in entries]


def open_game(browser, page, url):
    browser.open(url)
    wait_until(browser, "return !!(window.Module && Module.crosswords && Module.crosswords.firstFrameAt);",
               what="the first frame")
    page.wait_for("/MenuView/Content/Buttons/PlayButton")
    page.settle()


def play_easy(page):
    page.tap("/MenuView/Content/Buttons/PlayButton")
    page.wait_for("/DifficultySelectionView/Content/EasyPanel")
    page.settle()


def open_easy(page):
    page.tap("/DifficultySelectionView/Content/EasyPanel")
    page.wait_for("/KeyA")
    page.settle(1.0)


def run_game(game, site, shots, report):
    browser = Browser()
    page = Page(browser)
    url = f"{site}/{game}/"
    shot = lambda step: browser.screenshot(os.path.join(shots, f"{game}-{step}.png"))
    try:
        open_game(browser, page, url)
        first_frame = browser.js("return Module.crosswords.firstFrameAt;")
        runtime_ready = browser.js("return Module.crosswords.runtimeReadyAt;")
        menu_shown = browser.js("return Module.crosswords.sceneShownAt['Main'] || 0;")
        shot("1-menu")
        # Nothing moves on the menu: the animation frames come, nothing is drawn.
        # The menu first comes to rest: a download that fails on a machine
        # without a network may still redraw a panel once.
        drawn = browser.js("return Module.crosswords.framesDrawn;")
        deadline = time.time() + 5
        while time.time() < deadline:
            time.sleep(1)
            now = browser.js("return Module.crosswords.framesDrawn;")
            if now == drawn:
                break
            drawn = now
        time.sleep(2)
        idle = browser.js("return Module.crosswords.framesDrawn;") - drawn
        if idle:
            raise Failure(f"the idle menu drew {idle} frames in 2 s")

        play_easy(page)
        shot("2-difficulty")

        open_easy(page)
        shot("3-puzzle")
        before = page.letters()
        if not before:
            raise Failure("the puzzle shows no letter cells")

        drawn_before = browser.js("return Module.crosswords.frameWork.length;")
        # One letter tapped on the game's keyboard, one on a physical keyboard:
        # two letters, as the first word of a puzzle may have no more.
        typed = "CA"
        started = time.time()
        page.tap("/Key" + typed[0])
        time.sleep(0.25)
        browser.press(typed[1])
        typing_seconds = time.time() - started
        page.settle()
        after = page.letters()
        work = browser.js("return Module.crosswords.frameWork.slice(arguments[0]);", drawn_before)
        new = [(i, b, a) for i, (b, a) in enumerate(zip(before, after)) if a != b]
        if "".join(a for _, _, a in new) != typed:
            raise Failure(f"typed {typed} on the keyboard, the grid changed by {new}")
        shot("4-typed")

        # At once: the last letter's save to the browser's storage may still be running.
        browser.reload()
        wait_until(browser, "return !!(window.Module && Module.crosswords && Module.crosswords.firstFrameAt);",
                   what="the first frame after the reload")
        page.wait_for("/MenuView/Content/Buttons/PlayButton")
        page.settle()
        play_easy(page)
        open_easy(page)
        reloaded = page.letters()
        if reloaded != after:
            changed = [(i, a, r) for i, (a, r) in enumerate(zip(after, reloaded)) if a != r]
            raise Failure(f"after the reload the grid differs from before it: {changed}")
        shot("5-reloaded")

        # Two fingers spreading apart zoom the grid in.
        field = page.wait_for("/FieldScrollRect/Field")["rect"]
        browser.pinch(WIDTH / 2, field["y"] / RATIO + 150, 80, 300)
        page.settle(1.0)
        zoomed = page.wait_for("/FieldScrollRect/Field")["rect"]
        if zoomed["width"] <= field["width"] * 1.05:
            raise Failure(f"a pinch left the grid {field['width']:.0f} -> {zoomed['width']:.0f} pixels wide")
        shot("6-pinched")

        # Turned to landscape: the page's new size reaches the game, which lays out for it.
        browser.turn(HEIGHT, WIDTH)
        page.settle(1.0)
        canvas = page.wait_for("GameplayCanvas")["rect"]
        if (round(canvas["width"]), round(canvas["height"])) != (HEIGHT * RATIO, WIDTH * RATIO):
            raise Failure(f"turned to landscape, the game still draws {canvas['width']}x{canvas['height']}")
        shot("7-landscape")
        browser.turn(WIDTH, HEIGHT)

        # Offline, the service worker's copy opens the page.
        wait_until(browser, "return !!(navigator.serviceWorker && navigator.serviceWorker.controller);",
                   what="the service worker taking the page")
        browser.cdp("Network.enable")
        browser.cdp("Network.emulateNetworkConditions",
                    {"offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        browser.reload()
        wait_until(browser, "return !!(window.Module && Module.crosswords && Module.crosswords.firstFrameAt);",
                   what="the first frame offline")
        page.wait_for("/MenuView/Content/Buttons/PlayButton")
        page.settle()
        shot("8-offline")

        report[game] = {
            "runtime_ready_ms": round(runtime_ready),
            "first_frame_ms": round(first_frame),
            "menu_frame_ms": round(menu_shown),
            "typing_frames": len(work),
            "typing_frame_work_ms_median": round(statistics.median(work), 2) if work else None,
            "typing_frame_work_ms_max": round(max(work), 2) if work else None,
            "typing_seconds": round(typing_seconds, 2),
        }
    except Failure:
        for line in console_lines(browser)[-30:]:
            print("  console:", line, file=sys.stderr)
        raise
    finally:
        browser.close()


def run_refused_storage(game, site, shots):
    """A browser that keeps no data for the page: the game starts and says it cannot save."""
    browser = Browser()
    page = Page(browser)
    try:
        browser.cdp("Page.enable")
        browser.cdp("Page.addScriptToEvaluateOnNewDocument",
                    {"source": "Object.defineProperty(window, 'indexedDB', {value: undefined});"})
        open_game(browser, page, f"{site}/{game}/")
        page.wait_for("StoreNoticeCanvas/Content", seconds=10)
        browser.screenshot(os.path.join(shots, f"{game}-9-no-storage.png"))
    except Failure:
        for line in console_lines(browser)[-30:]:
            print("  console:", line, file=sys.stderr)
        raise
    finally:
        browser.close()


def run_device_settings(game, site, shots):
    """A German phone in its dark look with a notch: the page reads all three from the browser."""
    browser = Browser(["--lang=de-DE"], language="de-DE,de")
    page = Page(browser)
    top, bottom = 47, 34
    try:
        browser.cdp("Emulation.setEmulatedMedia", {"features": [{"name": "prefers-color-scheme", "value": "dark"}]})
        browser.cdp("Emulation.setSafeAreaInsetsOverride",
                    {"insets": {"top": top, "bottom": bottom, "left": 0, "right": 0}})
        open_game(browser, page, f"{site}/{game}/")
        label = page.wait_for("/MenuView/Content/Buttons/PlayButton/Label").get("texts")
        if label != ["Spielen"]:
            raise Failure(f"the Play button of a German browser reads {label}")
        # The first start in the dark look announces it.
        page.wait_for("NewVersionPopupView/Content/Card/DisableDarkModeState")
        page.tap("NewVersionPopupView/Content/Card/CloseButton")
        page.settle()
        browser.screenshot(os.path.join(shots, f"{game}-10-dark-german-notch.png"))
        play_easy(page)
        open_easy(page)
        header = page.wait_for("GameplayView/Content/SafeArea/Header")["rect"]
        # The keyboard's panel may reach into the home bar's strip; its keys may not.
        keyboard = max((o["rect"]["y"] + o["rect"]["height"] for o in page.objects()
                        if o.get("rect") and o.get("activeInHierarchy") and re.search(r"/Key[A-Z]$", o["path"])),
                       default=0)
        if header["y"] < top * RATIO - 1 or keyboard > (HEIGHT - bottom) * RATIO + 1:
            raise Failure(f"the gameplay screen reaches into the notch or the home bar strip: header at "
                          f"{header['y']:.0f}, keys down to {keyboard:.0f} of {HEIGHT * RATIO} pixels")
        browser.screenshot(os.path.join(shots, f"{game}-11-dark-german-notch-puzzle.png"))
    except Failure:
        for line in console_lines(browser)[-30:]:
            print("  console:", line, file=sys.stderr)
        raise
    finally:
        browser.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--site", required=True, help="where the game pages are served")
    parser.add_argument("--shots", required=True, help="folder for the screenshots")
    parser.add_argument("--game", action="append", help="a game's page (default: both)")
    options = parser.parse_args()
    os.makedirs(options.shots, exist_ok=True)
    games = options.game or ["ZorvikCrosswords", "LumethCrosswords"]
    report = {}
    failed = False
    for game in games:
        try:
            run_game(game, options.site, options.shots, report)
            print(f"{game}: menu, Play, Easy, typed letters, the reload, a pinch, landscape and offline: passed")
        except Failure as failure:
            failed = True
            print(f"{game}: FAILED: {failure}", file=sys.stderr)
    try:
        run_refused_storage(games[0], options.site, options.shots)
        print(f"{games[0]}: no browser storage, the cannot-save notice shows: passed")
    except Failure as failure:
        failed = True
        print(f"{games[0]} without storage: FAILED: {failure}", file=sys.stderr)
    try:
        run_device_settings(games[0], options.site, options.shots)
        print(f"{games[0]}: German, dark and a notch from the browser: passed")
    except Failure as failure:
        failed = True
        print(f"{games[0]} German, dark, notch: FAILED: {failure}", file=sys.stderr)
    for game, figures in report.items():
        print(f"{game}: " + ", ".join(f"{k} {v}" for k, v in figures.items()))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
