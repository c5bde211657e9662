import QtQuick
import Quillavar

// The thin bar an exercise shows while it runs as a module of the daily tour: solved of target.
GcIlerlemeCubugu {
    id: indicator
    objectName: "gcTurGostergesi"
    property int cozulen: 0
    property int hedef: 0
    value: GunlukCalismaYardimci.oran(cozulen, hedef)
    Accessible.role: Accessible.ProgressBar
    Accessible.name: cozulen + " / " + hedef
}
