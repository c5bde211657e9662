import QtQuick
import Quillavar

// The accusative drill's route page.
HalEkrani {
    objectName: "akkusativScreen"
    ctl: AkkusativScreenController {}
}
