// replaced by the core services
