import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// The privacy and terms links, side by side, opening the web site's pages
// in the interface language. Its width is that of its content: the parent
// centres it.
Row {
    id: row
    objectName: "legalLinksRow"

    // Texts from the catalogue; the literals stand in where a view has none.
    property string privacyText: L10n.t ? L10n.t.legalPrivacy : "Gizlilik Politikası"
    property string termsText: L10n.t ? L10n.t.legalTerms : "Kullanım Koşulları"
    property string errorText: L10n.t ? L10n.t.externalLinkError : "Bağlantı açılamadı."

    // The theme's brand colour as it reads on the surfaces, and its small body size.
    property color linkColor: App.theme.current.accent
    property color separatorColor: App.theme.current.scheme.onSurfaceVariant
    property int fontPixelSize: App.theme.current.textTheme.bodySmall.size

    component LegalLink: AbstractButton {
        id: link
        property string slug
        leftPadding: 4
        rightPadding: 4
        topPadding: 2
        bottomPadding: 2
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        onClicked: LegalLinks.open(slug, row.errorText)
        contentItem: Text {
            verticalAlignment: Text.AlignVCenter
            text: link.text
            font.pixelSize: row.fontPixelSize
            font.underline: true
            color: row.linkColor
        }
        hoverEnabled: true
        Accessible.role: Accessible.Link
        Accessible.name: link.text
        background: Item {
            Rectangle {
                anchors.fill: parent
                radius: 4
                color: row.linkColor
                opacity: link.down ? 0.16 : link.hovered ? 0.08 : 0
            }
            FocusRing { control: link; ringColor: row.linkColor; controlRadius: 4; gap: 1 }
        }
    }

    LegalLink {
        objectName: "legalPrivacyLink"
        text: row.privacyText
        slug: "datenschutz"
    }

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: "  ·  "
        font.pixelSize: row.fontPixelSize
        color: row.separatorColor
    }

    LegalLink {
        objectName: "legalTermsLink"
        text: row.termsText
        slug: "agb"
    }
}
