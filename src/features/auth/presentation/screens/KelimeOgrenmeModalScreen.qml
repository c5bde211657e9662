import QtQuick
import Quillavar

// The vocabulary exercise in its modal-verb sentence mode, as the mini-grammar hub opens it:
// no word list, not started directly, no forced level.
KelimeOgrenmeV2Screen {
    modal: true
}
