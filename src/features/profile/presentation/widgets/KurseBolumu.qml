import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The course section of the settings: join a course, my courses, homework and messages. The
// my-courses and homework cards show the open homework as a red badge once it is counted.
ColumnLayout {
    id: section
    objectName: "kurseBolumu"
    readonly property var theme: App.theme.current
    spacing: 10

    KurseBolumuDurumu { id: ctrl }
    Component.onCompleted: Qt.callLater(ctrl.sayiYukle)
    /** Counts the open homework again (the page is shown again). */
    function sayiYenile() { ctrl.sayiYukle() }

    KurseBolumuKarti {
        objectName: "kursKatilKarti"
        iconName: "group_add"
        title: L10n.t ? L10n.t.joinKursCardTitle : "Sınıfa Katıl"
        subtitle: L10n.t ? L10n.t.joinKursCardSubtitle : "Lehrkraft'ınızın koduyla bir kursa katılın"
        onClicked: ctrl.katilAc()
    }
    KurseBolumuKarti {
        objectName: "kurslarimKarti"
        iconName: "school"
        rozet: ctrl.yuklendi ? ctrl.offenCount : 0
        title: L10n.t ? L10n.t.meineKurseCardTitle : "Meine Kurse"
        subtitle: L10n.t ? L10n.t.meineKurseCardSubtitle : "Kayıtlı olduğunuz kursları görüntüleyin"
        onClicked: ctrl.kurslarimAc()
    }
    KurseBolumuKarti {
        objectName: "odevlerKarti"
        iconName: "assignment"
        rozet: ctrl.yuklendi ? ctrl.offenCount : 0
        title: L10n.t ? L10n.t.hausaufgabenCardTitle : "Hausaufgaben"
        subtitle: L10n.t ? L10n.t.hausaufgabenCardSubtitle : "Lehrkraft'ınızın verdiği ödevleri görün"
        onClicked: ctrl.odevlerAc()
    }
    KurseBolumuKarti {
        objectName: "mesajlarKarti"
        iconName: "campaign"
        title: L10n.t ? L10n.t.nachrichtenCardTitle : "Nachrichten"
        subtitle: L10n.t ? L10n.t.nachrichtenCardSubtitle : "Kurs duyurularını görüntüleyin"
        onClicked: ctrl.mesajlarAc()
    }
}
