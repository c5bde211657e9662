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

    // The theme's primary colour and small body size; the root binds them once the theme is in place.
    property color linkColor: "#006876"
    property color separatorColor: palette.windowText
    property int fontPixelSize: 12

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
            text: link.text
            font.pixelSize: row.fontPixelSize
            font.underline: true
            color: row.linkColor
        }
        background: Rectangle {
            radius: 4
            color: row.linkColor
            opacity: link.down ? 0.16 : link.hovered ? 0.08 : 0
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
