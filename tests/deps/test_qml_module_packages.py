"""scripts/checks/qml-module-packages on the package lists as they are, and with one package
that a module the views reach comes from left out."""

import pathlib
import shutil
import subprocess
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
CHECK = ROOT / "scripts" / "checks" / "qml-module-packages"
DEPS = ROOT / "scripts" / "deps"


def run_check(deps_dir):
    return subprocess.run([str(CHECK), "--deps-dir", str(deps_dir)], capture_output=True, text=True)


def lists_without(package, into):
    for listing in DEPS.glob("*.txt"):
        lines = [line for line in listing.read_text(encoding="utf-8").splitlines()
                 if line.split("#", 1)[0].strip() != package]
        (pathlib.Path(into) / listing.name).write_text("\n".join(lines) + "\n", encoding="utf-8")


class QmlModulePackages(unittest.TestCase):
    def test_the_lists_as_they_are_pass(self):
        result = run_check(DEPS)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_package_left_out_fails_and_is_named(self):
        # An import of the views, the controls' own implementation, and the folder listing that
        # only the non-native file dialog loads.
        for package, module in [("qml6-module-qtquick-layouts", "QtQuick.Layouts"),
                                ("qml6-module-qtquick-templates", "QtQuick.Templates"),
                                ("qml6-module-qt-labs-folderlistmodel", "Qt.labs.folderlistmodel")]:
            with self.subTest(package=package), tempfile.TemporaryDirectory() as lists:
                lists_without(package, lists)
                result = run_check(lists)
                self.assertNotEqual(result.returncode, 0, f"{package} left out, and the check passed")
                self.assertIn(module, result.stderr)
                self.assertIn(package, result.stderr)


if __name__ == "__main__":
    unittest.main()
