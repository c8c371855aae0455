import Tavlo
import Tavlo.Mediators

FormCheckBox {
    required property FormMediator form

    objectName: "checkImportant"
    text: "紧急"
    checked: form.urgent
    onToggled: form.urgent = checked
}
