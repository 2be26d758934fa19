"""The real host in a real window, driven by mouse and keyboard as a new player would.

Run under an X server of its own, with the launcher's path in PARTYDAY. The game's progress is
followed through what the host logs with --verbose.
"""

import os
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

LAUNCHER = os.environ["PARTYDAY"]
PATIENCE_SECONDS = 120
GAME_WINDOW = ("--class", "^partyday$")
DIALOG = ("--name", "^Party Day message$")

# Pixels from the top left of a 320x480 window, and of the quit dialog.
PLAY_BUTTON = (160, 365)
SKIP_BUTTON = (285, 32)
SETTINGS_BUTTON = (295, 25)
USER_CENTRE_BUTTON = (160, 346)
CONFIRM_BUTTON = (145, 105)
CANCEL_BUTTON = (270, 105)


def xdotool(*words):
    """What xdotool prints; nothing when it finds no window."""
    command = ["xdotool", *map(str, words)]
    return subprocess.run(command, capture_output=True, text=True, check=False).stdout.strip()


def window(which):
    return xdotool("search", "--onlyvisible", *which)


def middle(which):
    """Of a window, on the display; None while it is not there, or is changing."""
    found = window(which).split()
    if len(found) != 1:
        return None
    words = xdotool("getwindowgeometry", "--shell", found[0]).split()
    box = dict(word.split("=", 1) for word in words if "=" in word)
    if not {"X", "Y", "WIDTH", "HEIGHT"} <= box.keys():
        return None
    return (int(box["X"]) + int(box["WIDTH"]) // 2, int(box["Y"]) + int(box["HEIGHT"]) // 2)


def click(which, point):
    xdotool("mousemove", "--window", window(which), *point, "click", 1)


def press_escape(which=GAME_WINDOW):
    """Without a window manager, keys go to the window under the mouse."""
    xdotool("mousemove", "--window", window(which), 5, 5, "key", "Escape")


class CommandLineTest(unittest.TestCase):
    def run_with(self, *options):
        return subprocess.run([LAUNCHER, *options], capture_output=True, text=True, check=False)

    def test_help_names_the_options(self):
        result = self.run_with("--help")
        self.assertEqual(result.returncode, 0)
        self.assertIn("--size WxH", result.stdout)

    def test_a_bad_option_gets_a_clear_error(self):
        for options, complaint in [
            (["--sise"], "unknown option '--sise'"),
            (["--size", "big"], "'big' is not a size"),
            (["--size", "0x960"], "sides run from"),
            (["--home"], "--home needs a value"),
        ]:
            with self.subTest(options):
                result = self.run_with(*options)
                self.assertEqual(result.returncode, 2)
                self.assertIn(complaint, result.stderr)


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.log = self.folder / "log"
        self.game = None

    def tearDown(self):
        if self.game:
            self.game.kill()
            self.game.wait()

    def start(self, *options, environment=None):
        """Starts the game from a folder that is not its own, with that as the user's data."""
        if environment is None:
            environment = {**os.environ, "XDG_DATA_HOME": str(self.folder)}
        environment = {**environment, "SDL_AUDIODRIVER": "dummy"}
        with self.log.open("w") as log:
            self.game = subprocess.Popen(
                [LAUNCHER, "--verbose", *options], cwd=self.folder, env=environment, stderr=log
            )

    def logged(self, text):
        return self.log.read_text(errors="replace").count(text)

    def until(self, condition, trying=lambda: None):
        """Tries every half second, as a child keeps tapping until something happens."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not condition():
            if time.monotonic() > deadline or self.game.poll() is not None:
                self.assertTrue(condition(), self.log.read_text(errors="replace")[-3000:])
            trying()
            time.sleep(0.5)

    def test_from_the_splash_to_the_map_and_back_and_out(self):
        self.start("--size", "320x480")
        self.until(lambda: self.logged("[Entered, Home"))
        self.assertIn("320x480", xdotool("getwindowgeometry", window(GAME_WINDOW)))

        self.until(lambda: window(DIALOG), press_escape)
        xdotool("windowmove", window(GAME_WINDOW), 70, 20)
        self.until(lambda: middle(DIALOG) == middle(GAME_WINDOW) == (230, 260))
        self.until(lambda: not window(DIALOG), lambda: click(DIALOG, CANCEL_BUTTON))

        self.until(lambda: self.logged("Ads [start]"), lambda: click(GAME_WINDOW, PLAY_BUTTON))
        self.until(lambda: self.logged("[Entered, Map"), lambda: click(GAME_WINDOW, SKIP_BUTTON))
        for switch in ["ads_edition is on", "incentive_ad_2 is on", "rating is off"]:
            self.until(lambda: self.logged(switch))
        self.assertTrue(self.logged("MutualPush is off"))
        self.until(lambda: self.logged("[Entered, Home") == 2, press_escape)

        self.until(lambda: window(DIALOG), press_escape)
        self.until(lambda: self.game.poll() is not None, lambda: click(DIALOG, CONFIRM_BUTTON))
        self.assertEqual(self.game.returncode, 0)
        self.assertEqual(self.logged("error:"), 0)
        self.assertTrue((self.folder / "party-day").is_dir())

    def test_the_user_centre_of_the_settings_opens_a_page(self):
        self.start("--size", "320x480")
        self.until(lambda: self.logged("[Entered, Home"))

        def open_it():
            click(GAME_WINDOW, SETTINGS_BUTTON)
            time.sleep(1)
            click(GAME_WINDOW, USER_CENTRE_BUTTON)

        self.until(lambda: window(DIALOG), open_it)
        self.assertEqual(self.logged("host: showUserCenter"), 1)
        self.until(lambda: not window(DIALOG), lambda: press_escape(DIALOG))

    def test_a_run_in_a_home_folder_fits_the_display_and_ends_in_good_order(self):
        home = self.folder / "我的 home"
        home.mkdir()
        # Unreadable, so that the game shows which settings it opened by setting them aside.
        (home / "settings.json").write_text("{")
        self.start("--size", "2000x3000", "--home", home.name)
        self.until(lambda: self.logged("[Entered, Home"))
        geometry = xdotool("getwindowgeometry", window(GAME_WINDOW))
        width, height = map(int, geometry.split()[-1].split("x"))
        self.assertLessEqual(height, int(xdotool("getdisplaygeometry").split()[1]))
        self.assertEqual(3 * width, 2 * height)

        self.game.terminate()
        self.assertEqual(self.game.wait(PATIENCE_SECONDS), 0)
        self.assertEqual(self.logged("[Remain-Home"), 1)
        self.assertTrue(list(home.glob("settings.json.*")))
        self.assertFalse((self.folder / "party-day").exists())

    def test_the_users_own_folders_and_switches_are_followed(self):
        user = self.folder / "user"
        (user / ".config").mkdir(parents=True)
        (user / ".config/user-dirs.dirs").write_text('XDG_PICTURES_DIR="$HOME/Bilder"\n')
        settings = user / ".local/share/party-day"
        settings.mkdir(parents=True)
        (settings / "host.properties").write_text("MutualPush = on\nincentive_ad_2=off\n")
        environment = {
            name: value
            for name, value in os.environ.items()
            if name not in ("XDG_DATA_HOME", "XDG_CONFIG_HOME")
        }
        self.start("--size", "320x480", environment={**environment, "HOME": str(user)})
        self.until(lambda: self.logged("[Entered, Home"))
        photos = user / "Bilder" / "Party Day"
        self.assertEqual(self.logged(f"settings in {settings}, photos in {photos}"), 1)
        self.assertTrue(self.logged("MutualPush is on"))

        self.game.terminate()
        self.assertEqual(self.game.wait(PATIENCE_SECONDS), 0)
