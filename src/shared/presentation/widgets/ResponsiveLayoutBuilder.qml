import QtQuick
import Quillavar

// Builds the mobile, tablet (from 600 wide) or desktop (from 1024 wide) view for the width
// it is given.
Loader {
    id: builder
    objectName: "responsiveLayoutBuilder"
    property Component mobile: null
    property Component tablet: null
    property Component desktop: null
    readonly property string kind: SharedViewRules.layoutKind(width)
    sourceComponent: kind === "desktop" ? desktop : kind === "tablet" ? tablet : mobile
}
