import QtQuick
import Quillavar

// Builds the mobile, tablet (from 600 wide) or desktop (from 1024 wide) view for the width
// it is given. One loader per view, active only while its width applies: switching the
// component of a single loader back and forth on a resize could leave the view of the
// earlier width standing.
Item {
    id: builder
    objectName: "responsiveLayoutBuilder"
    property Component mobile: null
    property Component tablet: null
    property Component desktop: null
    readonly property string kind: SharedViewRules.layoutKind(width)
    /** The view shown now. */
    readonly property Item item: kind === "desktop" ? desktopLoader.item : kind === "tablet" ? tabletLoader.item
                                                                                             : mobileLoader.item

    Loader {
        id: desktopLoader
        anchors.fill: parent
        active: builder.kind === "desktop"
        visible: active
        sourceComponent: builder.desktop
    }
    Loader {
        id: tabletLoader
        anchors.fill: parent
        active: builder.kind === "tablet"
        visible: active
        sourceComponent: builder.tablet
    }
    Loader {
        id: mobileLoader
        anchors.fill: parent
        active: builder.kind === "mobile"
        visible: active
        sourceComponent: builder.mobile
    }
}
