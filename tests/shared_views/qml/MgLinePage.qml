import QtQuick
import QtQuick.Layouts
import Quillavar

RoutePage {
    objectName: "mgLinePage"
    ColumnLayout {
        width: 320
        anchors.centerIn: parent
        MgAnlamSatiri {
            objectName: "lineBlank"
            Layout.fillWidth: true
            lineText: "    "
        }
        MgAnlamSatiri {
            objectName: "linePlain"
            Layout.fillWidth: true
            lineText: "  " + MgAnlam.coz(L10n.t, "anlamFiilSein", "olmak") + "  "
        }
        MgAnlamSatiri {
            objectName: "lineHighlighted"
            Layout.fillWidth: true
            lineText: "gut, " + MgAnlam.coz(L10n.t, "anlamDereceGut", "iyi") + " · "
            highlightedWord: "Hund"
        }
        MgAnlamSatiri {
            objectName: "lineLong"
            Layout.fillWidth: true
            lineText: "ein sehr langer Bedeutungstext, der niemals in eine einzige Zeile dieser schmalen Seite passt"
        }
    }
}
