import QtQuick
import Quillavar

// The genitive drill's route page.
HalEkrani {
    objectName: "genitivScreen"
    ctl: GenitivScreenController {}
}
