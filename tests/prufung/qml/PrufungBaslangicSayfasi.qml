import QtQuick
import Quillavar

// The page under the exam in the view tests: the exam is pushed over it, as the learning path does.
RoutePage {
    objectName: "prufungBaslangic"
}
