import QtQuick
import Quillavar

// The dative drill's route page.
HalEkrani {
    objectName: "dativScreen"
    ctl: DativScreenController {}
}
