import QtQuick

// The root page of its tab; its content arrives with its area.
PageComponent {
    headline: qsTr("Energy plan")
}
