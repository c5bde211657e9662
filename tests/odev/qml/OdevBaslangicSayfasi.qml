import QtQuick
import Quillavar

// The page under the homework screen in the view tests: the homework is pushed over it.
RoutePage {
    objectName: "odevBaslangic"
}
